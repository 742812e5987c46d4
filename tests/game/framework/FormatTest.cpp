/*
 * Tables of values and expected texts pin down how numbers and durations are written, mostly at
 * the limits where the form changes.
 */
#include <gtest/gtest.h>

#include "game/framework/NumberFormatUtils.h"
#include "game/framework/TimeFormatUtils.h"
#include "game/settings/TimeManager.h"

namespace game {
namespace {

template <class T>
using Cases = std::vector<std::pair<T, std::string>>;

TEST(Formats, LargeNumbersAreCutExactly) {
    // Digits are cut and not rounded, so 12,399 stays below 12.4K and 999,999 doesn't become
    // 1000K. Shortening starts at 10,000, T is the largest unit, and negative numbers stay whole.
    for (const auto& [value, text] : Cases<double>{{-20000, "-20000"},
                                                   {-0.0, "0"},
                                                   {12.5, "12.5"},
                                                   {9999, "9999"},
                                                   {10'000, "10K"},
                                                   {10'100, "10.1K"},
                                                   {12'399, "12.3K"},
                                                   {999'999, "999.9K"},
                                                   {1e6, "1M"},
                                                   {1'200'000, "1.2M"},
                                                   {2.5e9, "2.5B"},
                                                   {1.5e15, "1500T"}}) {
        EXPECT_EQ(NumberFormatUtils::GetStringFromDouble(value), text);
    }
    // Two decimals are shown unless they round to zeros: 1.999 becomes 2.00 and so "2".
    for (const auto& [value, text] : Cases<double>{{2.5, "2.50"}, {1.999, "2"}, {0.004, "0"}, {100, "100"}}) {
        EXPECT_EQ(NumberFormatUtils::DoFormat(value), text);
    }
}

TEST(Formats, Times) {
    // From 3600 on, the text changes from minutes and seconds to hours and minutes. The huge value
    // is held at the largest 32-bit integer, 2147483647 seconds.
    for (const auto& [seconds, text] :
         Cases<float>{{59.9f, "0:59"}, {3599, "59:59"}, {3600, "1:00"}, {3725, "1:02"}, {1e30f, "596523:14"}}) {
        EXPECT_EQ(NumberFormatUtils::GetFormatTime(seconds), text);
    }
    EXPECT_EQ(TimeFormatUtils::GetStringFromSeconds(3725.9f), "01:02:05");
    // Exactly 3600 and 86400 still belong to the smaller unit. A second part of zero is left out,
    // as for 86500, which is a day and 100 seconds.
    for (const auto& [seconds, text] :
         Cases<int>{{3600, "60m"}, {3659, "1h"}, {3660, "1h 1m"}, {86400, "24h"}, {86500, "1d"}, {90000, "1d 1h"}}) {
        EXPECT_EQ(TimeManager::LocalizeTimestamp(seconds, false), text);
    }
    EXPECT_EQ(TimeManager::LocalizeTimestamp(303, true), "5m:3sec");
}

}  // namespace
}  // namespace game
