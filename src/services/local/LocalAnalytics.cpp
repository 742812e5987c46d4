/*
 * Records calls to the analytics services by turning each into a Write on a shared AnalyticsFile,
 * with a fixed service name, a kind of call, an optional name and the parameters. The social
 * service writes nothing, and only confirms its start. Start and dependency callbacks go through
 * the main queue instead of being called directly by the method that takes them.
 */
#include "services/local/LocalAnalytics.h"

#include <thread>

#include "engine/core/Enum.h"
#include "engine/core/MainQueue.h"
#include "services/local/AnalyticsFile.h"

namespace services {

void LocalSocial::Start(std::function<void()> onStarted, std::function<void(bool)> /*onGameShown*/) {
    engine::MainQueue::Post([this, onStarted = std::move(onStarted)] {
        // Set before the callback, so that code run by onStarted already finds the service
        // initialised.
        _initialised = true;
        onStarted();
    });
}

void LocalProductAnalytics::Start(const std::string& /*apiKey*/) {
    _file->Write("product", "start");
}

void LocalProductAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    _file->Write("product", "event", name, parameters);
}

void LocalProductAnalytics::SetUserProperty(const std::string& name, const ParameterValue& value) {
    _file->Write("product", "property", name, {{"value", value}});
}

void LocalProductAnalytics::SetUserPropertyOnce(const std::string& name, int value) {
    // Nothing here remembers which properties were set: a second call writes a second line, and
    // the "once" entry is what tells these lines from those of SetUserProperty.
    _file->Write("product", "property", name, {{"value", value}, {"once", true}});
}

void LocalAttribution::StartSending() {
    _file->Write("attribution", "start");
}

void LocalAttribution::SendEvent(const std::string& name, const TextParameters& parameters) {
    // The range constructor converts each text pair to a Parameters entry.
    _file->Write("attribution", "event", name, {parameters.begin(), parameters.end()});
}

void LocalAttribution::LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                                    const std::string& currency, const TextParameters& extra) {
    Parameters parameters{{"network", network}, {"mediation", mediation}, {"revenue", revenue}, {"currency", currency}};
    // The extra entries follow the four fixed ones. The network appears twice in the line, as its
    // name and as a parameter.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    _file->Write("attribution", "revenue", network, parameters);
}

void LocalMetrics::Activate() {
    _file->Write("metrics", "start");
}

void LocalMetrics::ReportEvent(const std::string& name, const Parameters& parameters) {
    _file->Write("metrics", "event", name, parameters);
}

void LocalMetrics::ReportAdRevenue(const AdRevenue& revenue) {
    _file->Write("metrics", "revenue", revenue.adNetwork,
                 {{"revenue", revenue.amount},
                  {"currency", revenue.currency},
                  {"adType", engine::NameOf(revenue.adType)},
                  {"adNetwork", revenue.adNetwork},
                  {"adUnitId", revenue.adUnitId},
                  {"precision", revenue.precision}});
}

void LocalAnalyticsBackend::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    _file->Write("backend", "start");
    // The answer comes on another thread, but the frame waits for it, so that it falls at one moment in every run.
    engine::MainQueue::Post([onChecked = std::move(onChecked)] {
        // The join keeps the captured references valid while the thread runs. It also blocks the
        // main thread, so onChecked must not wait for work that the main thread has to do.
        std::thread([&] { engine::Guarded(nullptr, [&] { onChecked(DependencyStatus::Available); }); }).join();
    });
}

void LocalAnalyticsBackend::LogEvent(const std::string& name, const Parameters& parameters) {
    _file->Write("backend", "event", name, parameters);
}

}  // namespace services
