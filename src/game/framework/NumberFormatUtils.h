#pragma once

#include <string>
#include <string_view>

namespace game {

/// The texts of counts and countdowns. The decimal separator is always a point.
class NumberFormatUtils {
public:
    struct PostfixNumberInfo {
        std::string_view Symbol;
        double Value;
    };

    /// The shortest text that reads back as the same number: 12, 12.5.
    static std::string General(double value);
    static std::string General(float value);

    /// In full below 10,000, and from there with a suffix and at most one decimal, which is cut: 12.3K, 1M.
    static std::string GetStringFromDouble(double value);

    /// Rounded to two decimals, which are left out when both are 0.
    static std::string DoFormat(double myNumber);

    /// "m:ss" below an hour, and "h:mm" from there.
    static std::string GetFormatTime(float secondsLeft);

    /// Null below 10,000.
    static const PostfixNumberInfo* GetPostfixInfoFromValue(double value);
    static double GetWholeNumber(double value);

    /// The first decimal of `value` in the unit of its suffix, as a digit.
    static int GetFractionalNumber(double value);
    static bool IsNeedDigitAfterComma(double value) { return GetFractionalNumber(value) != 0; }
    static std::string_view FormatForPostfixString(double value) { return IsNeedDigitAfterComma(value) ? "0.0" : "0"; }
};

}  // namespace game
