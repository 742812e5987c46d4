/*
 * Hands out parsed commands one by one, from a queue that the constructor fills or directly from
 * standard input. Both ways go through the same reader, which passes over lines that hold no
 * command.
 */
#include "playtest/Script.h"

#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "playtest/Arguments.h"

namespace playtest {

Script::Script(const std::string& path) : _isStandardInput(path == "-"), _name(_isStandardInput ? "<stdin>" : path) {
    if (_isStandardInput) return;
    std::ifstream file(path);
    while (std::optional<Line> line = Read(file)) _lines.push_back(std::move(*line));
    // Reading to the end sets eof. A file that did not open, or failed midway, stops the loop
    // without it.
    if (!file.eof()) throw UsageError(path + ": the script cannot be read");
}

std::optional<Script::Line> Script::Next() {
    if (_isStandardInput) return Read(std::cin);
    if (_lines.empty()) return std::nullopt;
    Line line = std::move(_lines.front());
    _lines.pop_front();
    return line;
}

std::optional<Script::Line> Script::Read(std::istream& stream) {
    for (std::string text; std::getline(stream, text);) {
        // Lines without a command count too: after two of them, the next command is at "name:3".
        const std::string place = fmt::format("{}:{}", _name, ++_linesRead);
        try {
            if (Command command = ParseCommand(text)) return Line{place, std::move(command)};
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("{}: {}", place, error.what()));
        }
    }
    return std::nullopt;
}

}  // namespace playtest
