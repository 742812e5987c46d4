/*
 * Reads one line's arguments from front to back, cutting each off `_rest`, a view that needs the
 * line's text to stay alive. Blanks are dropped after each word, so `_rest` begins at the next
 * argument or is empty. Input that does not fit throws `UsageError`.
 */
#include "playtest/Arguments.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LongestWait = 1e7;

/// Cuts off and gives the first `count` characters, or all there are.
std::string_view Take(std::string_view& text, std::size_t count) {
    // A `count` of `npos`, from a search that found nothing, takes all the rest.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(line) {
    TakeBlanks();
}

std::string Arguments::Word() {
    const std::string_view word = TakeWord();
    TakeBlanks();
    return std::string(word);
}

bool Arguments::TakeIf(std::string_view word) {
    // Reads from a copy, so a word that differs stays to be read.
    Arguments ahead = *this;
    if (IsEmpty() || ahead.Word() != word) return false;
    *this = ahead;
    return true;
}

std::string Arguments::Text() {
    std::string text(TakeWord());
    // Gaps between words are kept, but quotes and trailing blanks are not: `a  "b c" ` gives `a  b
    // c`.
    for (std::string_view gap = TakeBlanks(); !IsEmpty(); gap = TakeBlanks()) text.append(gap).append(TakeWord());
    return text;
}

double Arguments::Number(double min, double max) {
    const std::string word = Word();
    // `from_chars` takes no leading plus, so it is cut off first.
    const std::string_view digits = std::string_view(word).substr(word.starts_with('+') ? 1 : 0);
    double number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole word must be used up, which refuses `5s`, and NaN fails the range comparisons.
    if (error == std::errc() && end == digits.end() && number >= min && number <= max) return number;
    throw UsageError(fmt::format("\"{}\" is no number from {} to {}", word, min, max));
}

double Arguments::Seconds() {
    return Number(0, LongestWait);
}

std::size_t Arguments::Choice(std::initializer_list<std::string_view> words) {
    const std::string word = Word();
    const auto* found = std::ranges::find(words, word);
    if (found == words.end()) throw UsageError(fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
    // The result is the position in `words`: `off` among `on`, `off` gives 1.
    return static_cast<std::size_t>(found - words.begin());
}

std::string_view Arguments::TakeBlanks() {
    return Take(_rest, _rest.find_first_not_of(Blanks));
}

std::string_view Arguments::TakeWord() {
    if (IsEmpty()) throw UsageError("too few arguments");
    if (!_rest.starts_with('"')) return Take(_rest, _rest.find_first_of(Blanks));

    const std::size_t closing = _rest.find('"', 1);
    if (closing == std::string_view::npos) throw UsageError("a quote is not closed");
    // For `"ab" c`, `closing` is 3: four characters are cut off and the two inside are given. `""`
    // gives an empty word.
    return Take(_rest, closing + 1).substr(1, closing - 1);
}

}  // namespace playtest
