/*
 * Boils the recorded frame times down to a line of JSON and empties the record in the same call.
 */
#include "playtest/FrameTimes.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace playtest {

std::string FrameTimes::TakeSummary() {
    std::vector<double> times = std::exchange(_milliseconds, {});
    const std::size_t frames = times.size();
    // Keeps an empty record from dividing by zero; `frames` was counted before and still says 0.
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // The nearest rank, rounded up: of 200 times the 198th, at index 197; of one, index 0.
    const double p99 = times[(times.size() * 99 + 99) / 100 - 1];
    return fmt::format(R"({{"frames":{},"mean_ms":{:.3f},"p99_ms":{:.3f},"max_ms":{:.3f}}})", frames, mean, p99,
                       times.back());
}

}  // namespace playtest
