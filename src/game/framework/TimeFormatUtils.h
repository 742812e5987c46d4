#pragma once

#include <string>

namespace game {

class TimeFormatUtils {
public:
    /// "hh:mm:ss".
    static std::string GetStringFromSeconds(int seconds);
    static std::string GetStringFromSeconds(float seconds) { return GetStringFromSeconds(WholeSeconds(seconds)); }

    /// Cuts the fraction, and keeps the result between 0 and the largest `int`.
    static int WholeSeconds(float seconds);
};

}  // namespace game
