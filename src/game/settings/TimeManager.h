#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace game {

/// The wall clock in whole Unix seconds, and what is measured against it.
class TimeManager {
public:
    static constexpr std::chrono::sys_seconds EpochStart{};

    static std::int64_t Timestamp();
    static std::int64_t GetTimestamp(std::chrono::system_clock::time_point time);

    /// In the device's time zone.
    static std::tm UnixTimeStampToDateTime(double unixTimeStamp);

    static bool IsMatchExpired();

    /// Whether the saved match is neither expired nor finished.
    static bool HasMatch();

    /// The second of the first call ever; it is saved with the next save.
    static std::int64_t InstallDate();
    static int DaysPassed();

    /// The local install date as the number yyyymmdd.
    static int GetInstallDateInFormatInt();
    static bool IsRet1() { return DaysPassed() == 1; }
    /// Sends the days since the install and the count of launches as user properties. Each call counts as a launch.
    static void SetTimeProperties();

    /// A short duration: "2d 5h", "2h 15m", "5m" or, with seconds, "5m:3sec".
    static std::string LocalizeTimestamp(std::int64_t totalSeconds, bool showseconds);

    /// For a wait that ends at `endTime` and lasts `longestSeconds` at most: where the wall clock has gone back since
    /// it began, its end lies further off than that, and is brought back to `longestSeconds` from now.
    static void BoundEndTime(std::int64_t& endTime, std::int64_t longestSeconds);

    /// For a moment of the past, such as the start of a wait: where the wall clock has gone back since, it lies ahead,
    /// and is taken to be now. A wait measured from it then lasts its own length at most.
    static void BoundPastTime(std::int64_t& time);

    /// `later - earlier`, without overflow whatever a save holds.
    static double SecondsBetween(std::int64_t earlier, std::int64_t later) {
        return static_cast<double>(later) - static_cast<double>(earlier);
    }
};

}  // namespace game
