#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace playtest {

class Phone;

/// One checked line of a script. It fails by throwing.
using Command = std::function<void(Phone&)>;

/// Empty for a blank line or a comment. Throws a `UsageError` for a bad one.
Command ParseCommand(std::string_view line);

/// How each command is written, one to a line.
std::string ListCommands();

}  // namespace playtest
