#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/ExitStatus.h"
#include "app/LaunchOptions.h"

namespace app {

/// The options that all programs of the game share. A program adds its own to `Parser`.
class CommandLine {
public:
    /// What is not given keeps its value in `options`, which must outlive this.
    CommandLine(const std::string& program, const std::string& description, LaunchOptions& options);

    CLI::App& Parser() { return _parser; }

    /// The status to end with, once help or a one-line complaint has been printed; nothing when the program is to run.
    /// Throws when no content folder is given or found.
    std::optional<ExitStatus> Parse(int argc, const char* const* argv);

private:
    CLI::App _parser;
    LaunchOptions& _options;
};

}  // namespace app
