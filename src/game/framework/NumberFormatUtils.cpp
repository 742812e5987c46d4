/*
 * Turns numbers into display text. `GetStringFromDouble` asks `GetPostfixInfoFromValue` for a
 * unit, then joins the whole part, a cut decimal and the suffix; without a unit it falls back to
 * `General`.
 */
#include "game/framework/NumberFormatUtils.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "game/framework/TimeFormatUtils.h"

namespace game {

namespace {

constexpr double SmallestWithPostfix = 10'000;
constexpr std::array<NumberFormatUtils::PostfixNumberInfo, 4> Postfixes{
    {{"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}}};

}  // namespace

// Comparing with 0 also catches -0.0, which would otherwise print as -0.
std::string NumberFormatUtils::General(double value) {
    return fmt::format("{}", value == 0 ? 0 : value);
}

std::string NumberFormatUtils::General(float value) {
    return fmt::format("{}", value == 0 ? 0 : value);
}

// 12,345 picks K: 12.345 is cut to 12, the remainder 345 gives the digit 3, and the text is 12.3K.
std::string NumberFormatUtils::GetStringFromDouble(double value) {
    const PostfixNumberInfo* postfix = GetPostfixInfoFromValue(value);
    if (!postfix) return General(value);
    const std::string decimal = IsNeedDigitAfterComma(value) ? fmt::format(".{}", GetFractionalNumber(value)) : "";
    return fmt::format("{:.0f}{}{}", GetWholeNumber(value / postfix->Value), decimal, postfix->Symbol);
}

const NumberFormatUtils::PostfixNumberInfo* NumberFormatUtils::GetPostfixInfoFromValue(double value) {
    if (value < SmallestWithPostfix || !std::isfinite(value)) return nullptr;
    const PostfixNumberInfo* found = nullptr;
    for (const PostfixNumberInfo& postfix : Postfixes) {
        // The table ascends, so the last unit that fits wins: 2,500,000 passes K and ends at M.
        if (postfix.Value <= value) found = &postfix;
    }
    return found;
}

double NumberFormatUtils::GetWholeNumber(double value) {
    return std::trunc(value);
}

int NumberFormatUtils::GetFractionalNumber(double value) {
    // The remainder is exact, where the fraction of a quotient is not: that of 1.2 falls just short of 0.2.
    const PostfixNumberInfo* postfix = GetPostfixInfoFromValue(value);
    return postfix ? static_cast<int>(std::fmod(value, postfix->Value) / (postfix->Value / 10)) : 0;
}

std::string NumberFormatUtils::DoFormat(double myNumber) {
    std::string text = fmt::format("{:.2f}", myNumber);
    if (text.ends_with("00")) text.resize(text.size() - 3);
    // -0.001 is formatted as -0.00 and is down to -0 once its decimals go.
    return text == "-0" ? "0" : text;
}

std::string NumberFormatUtils::GetFormatTime(float secondsLeft) {
    const int seconds = TimeFormatUtils::WholeSeconds(secondsLeft);
    // 3,725 seconds show as 1:02, and 125 as 2:05.
    if (seconds >= 3600) return fmt::format("{}:{:02}", seconds / 3600, seconds % 3600 / 60);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace game
