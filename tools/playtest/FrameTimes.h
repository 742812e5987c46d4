#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace playtest {

/// How long this machine took over each frame.
class FrameTimes {
public:
    void Add(std::chrono::duration<double, std::milli> time) { _milliseconds.push_back(time.count()); }

    /// One line of JSON about the frames added since the last call.
    std::string TakeSummary();

private:
    std::vector<double> _milliseconds;
};

}  // namespace playtest
