/*
 * Measures install age, match expiry and waits against the device's wall clock, and formats
 * durations as text. The clock can be set back and a save can hold any number, so differences are
 * taken as doubles and bounded before they become an int or a date. The install date and launch
 * count live in the saved state; asking for the install date, or for anything computed from it,
 * sets it if it is still 0.
 */
#include "game/settings/TimeManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

/// The end of the year 9999. Times are kept within it, so that days and dates fit an `int`.
constexpr double LastSecond = 253'402'300'799;

}  // namespace

std::int64_t TimeManager::Timestamp() {
    return static_cast<std::int64_t>(Time::UnixNow());
}

void TimeManager::BoundEndTime(std::int64_t& endTime, std::int64_t longestSeconds) {
    const std::int64_t now = Timestamp();
    // With now at 1000 and a longest wait of 60, an end of 5000 becomes 1060, while 1030 stays. An
    // end already past gives a negative difference and stays too.
    if (SecondsBetween(now, endTime) > static_cast<double>(longestSeconds)) endTime = now + longestSeconds;
}

void TimeManager::BoundPastTime(std::int64_t& time) {
    time = std::min(time, Timestamp());
}

std::int64_t TimeManager::GetTimestamp(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time - EpochStart).count();
}

std::tm TimeManager::UnixTimeStampToDateTime(double unixTimeStamp) {
    // A negative stamp becomes 0 and a huge one the last second of the range, so the conversion
    // stays within what the date can hold.
    const auto seconds = static_cast<std::time_t>(std::clamp(unixTimeStamp, 0.0, LastSecond));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

bool TimeManager::IsMatchExpired() {
    // A last time of 0 lies far in the past, so it counts as expired. One ahead of the clock gives
    // a negative difference and doesn't.
    return SecondsBetween(Facade::State().MatchState.LastTime, Timestamp()) >=
           Facade::Settings().OfflineMatchDurationTime;
}

bool TimeManager::HasMatch() {
    return !IsMatchExpired() && !Facade::State().MatchState.IsFinished;
}

std::int64_t TimeManager::InstallDate() {
    std::int64_t& installDate = Facade::State().StatisticState.InstallDate;
    // Zero stands for not yet set. The reference writes straight into the saved state.
    if (installDate == 0) installDate = Timestamp();
    return installDate;
}

int TimeManager::DaysPassed() {
    const std::int64_t installDate = InstallDate();
    // Counts full spans of 24 hours, not calendar days: 86,399 seconds give 0 and 86,400 give 1.
    // The cast drops the fraction towards zero, and a clock set back by two days gives -2.
    return static_cast<int>(std::clamp(SecondsBetween(installDate, Timestamp()), -LastSecond, LastSecond) / Day);
}

int TimeManager::GetInstallDateInFormatInt() {
    const std::tm date = UnixTimeStampToDateTime(static_cast<double>(InstallDate()));
    // The year is counted from 1900 and the month from 0, so 100, 0 and 9 give 20000000 + 100 + 9
    // = 20000109.
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

void TimeManager::SetTimeProperties() {
    AnalyticsController::SetUserProperty(ProxyAnalytics::DaysSinceInstall, DaysPassed());
    int& launchCount = Facade::State().StatisticState.LaunchCount;
    // Counted before it is sent, so the property includes the current launch.
    Helper::Increment(launchCount);
    AnalyticsController::SetUserProperty(ProxyAnalytics::LaunchCount, launchCount);
}

std::string TimeManager::LocalizeTimestamp(std::int64_t totalSeconds, bool showseconds) {
    // The comparisons are strict, so exactly one day reads "24h" and exactly one hour "60m". Above
    // a day, minutes are dropped: 90,060 seconds read "1d 1h".
    if (totalSeconds > Day) {
        const std::int64_t hours = totalSeconds % Day / Hour;
        return hours == 0 ? fmt::format("{}d", totalSeconds / Day) : fmt::format("{}d {}h", totalSeconds / Day, hours);
    }
    if (totalSeconds > Hour) {
        const std::int64_t minutes = totalSeconds % Hour / Minute;
        return minutes == 0 ? fmt::format("{}h", totalSeconds / Hour)
                            : fmt::format("{}h {}m", totalSeconds / Hour, minutes);
    }
    return showseconds ? fmt::format("{}m:{}sec", totalSeconds / Minute, totalSeconds % Minute)
                       : fmt::format("{}m", totalSeconds / Minute);
}

}  // namespace game
