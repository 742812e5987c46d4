#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

#include "playtest/Commands.h"

namespace playtest {

/// The commands of a script, in order. A file is checked whole before any is given out. Standard input is read a line
/// at a time, so that whoever writes it can answer what the last command printed.
///
/// A bad line, or a file that cannot be read, throws a `UsageError`.
class Script {
public:
    struct Line {
        std::string place;  ///< "file:line".
        Command command;
    };

    explicit Script(const std::string& path);

    std::optional<Line> Next();

private:
    std::optional<Line> Read(std::istream& stream);

    bool _isStandardInput;
    std::string _name;
    int _linesRead = 0;
    std::deque<Line> _lines;
};

}  // namespace playtest
