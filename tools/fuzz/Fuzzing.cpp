/*
 * Gives the fuzz targets a silent log, a way to abort on a broken promise, and scratch folders.
 * What must last for the run sits in function statics, made on first use and shared by later
 * inputs.
 */
#include "fuzz/Fuzzing.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace fuzz {

void Quiet() {
    // An empty pointer is kept as well, so the variable is read on the first call only.
    static const std::unique_ptr<engine::LogSink> sink = [] {
        const char* keep = std::getenv("THRONG_FUZZ_LOG");
        if (keep && std::string_view(keep) == "1") return std::unique_ptr<engine::LogSink>();
        return std::make_unique<engine::LogSink>([](engine::LogLevel, std::string_view) {});
    }();
}

void Fail(std::string_view what) {
    fmt::print(stderr, "Fuzzing: {}\n", what);
    std::abort();
}

namespace {

/// Removed at the end of the run.
class Top {
public:
    Top() {
        std::string pattern = std::filesystem::temp_directory_path() / "throng-fuzz-XXXXXX";
        // `mkdtemp` fills in the X's inside `pattern` itself, which then holds the real path.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        path = pattern;
    }
    ~Top() {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace

std::filesystem::path Fresh(std::string_view name) {
    // A static `Application` given a folder from here is finished after `top`, so it is destroyed
    // before its folder goes.
    static const Top top;
    std::filesystem::path path = top.path / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

const std::filesystem::path& ShippedContent() {
    static const std::filesystem::path folder = THRONG_CONTENT_DIR;
    return folder;
}

}  // namespace fuzz
