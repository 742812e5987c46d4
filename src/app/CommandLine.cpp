/*
 * Turns the arguments into the caller's LaunchOptions. The constructor ties each option to a field
 * or to a callback that checks and stores the value; Parse then runs them all and settles the exit
 * status. What a helper here refuses is thrown as a CLI::ValidationError, which Parse catches as a
 * ParseError.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace app {
namespace {

constexpr int LargestSide = 8192;

// from_chars must use up the whole text, so "12a" and "" give nothing, and neither do 0, 8193 or a
// number too large for an int.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool isValid = error == std::errc() && end == text.end() && side >= 1 && side <= LargestSide;
    return isValid ? std::optional(side) : std::nullopt;
}

// Splits at the first x: "1280x720" gives {1280, 720}, while "1280x720x2" fails, as "720x2" is not
// wholly a number.
engine::IVec2 ParseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}", LargestSide));
}

std::string ParseRegion(std::string text) {
    // The letters are taken as unsigned char because isalpha and toupper are undefined for the
    // negative values that a plain char may hold.
    if (text.size() != 2 || !std::ranges::all_of(text, [](unsigned char letter) { return std::isalpha(letter); })) {
        throw CLI::ValidationError("--region", "expected two letters, such as US");
    }
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& options)
    : _parser(description, program), _options(options) {
    engine::Application::Options& application = options.application;
    _parser.add_option("--data-dir", application.dataFolder, "Where the store lives")->option_text("DIR");
    // Each --content takes one folder, so the option is repeated to give several.
    _parser
        .add_option("--content", application.contentFolders, "The content folder; of several, the first has the say")
        ->option_text("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    _parser
        .add_option_function<std::string>(
            "--size", [&application](const std::string& text) { application.screenSize = ParseSize(text); },
            "The screen in pixels")
        ->option_text("WxH");
    _parser.add_flag("--editor", application.isEditor, "Behave as in the editor: fake ad windows, no analytics");
    _parser
        .add_option_function<std::string>(
            "--region", [&options](const std::string& text) { options.services.region = ParseRegion(text); },
            "The device's region")
        ->option_text("XX");
}

std::optional<ExitStatus> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", _parser.help());
        return Success;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", _parser.get_name(), error.what());
        return BadUsage;
    }
    auto& folders = _options.application.contentFolders;
    // This stands outside the try block, so a failed search reaches the caller as an exception and
    // not as BadUsage.
    if (folders.empty()) folders.push_back(ShippedContentFolder());
    return std::nullopt;
}

}  // namespace app
