#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

/// The script or the options are wrong, as opposed to the game.
class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One line of a script, taken apart from the left. Whatever is missing or malformed throws a `UsageError`.
///
/// A word that begins with `#` ends the line. Double quotes make one word of anything, blanks and `#` included.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty() || _rest.starts_with('#'); }

    std::string Word();
    /// Takes the next word only if it is that one.
    bool TakeIf(std::string_view word);

    /// All the remaining words, with the blanks between them as written.
    std::string Text();
    double Number(double min, double max);
    double Seconds();
    /// The position of the next word among `words`.
    std::size_t Choice(std::initializer_list<std::string_view> words);

private:
    std::string_view TakeBlanks();
    std::string_view TakeWord();

    std::string_view _rest;
};

}  // namespace playtest
