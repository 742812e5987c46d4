/*
 * Writes events, ad revenue and user properties to the log, using ToText for the values.
 */
#include "game/analytics/LogAnalyticsProvider.h"

#include "engine/core/Log.h"

namespace game {

void LogAnalyticsProvider::Send(const std::string& eventName, const Parameters& data, int) {
    std::string parameters;
    // Each parameter starts a new line, so an event with "time stamp" 60 logs its name, then "time
    // stamp : 60".
    for (const auto& [key, value] : data) parameters += fmt::format("\n{} : {}", key, ToText(value));
    Log::Info("LogAnalytics: analytic event {}{}", eventName, parameters);
}

void LogAnalyticsProvider::SendAdRevenue(const AdRevenueAnalyticsData&) {
    Log::Info("LogAnalytics: AdRevenue analytic event");
}

void LogAnalyticsProvider::SetUserProperty(const std::string& name, const ParameterValue& property) {
    Log::Info("LogAnalytics: property set {} to {} ", name, ToText(property));
}

}  // namespace game
