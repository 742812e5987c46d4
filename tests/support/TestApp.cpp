/*
 * Runs the engine for a test on temporary folders and collects what it logs. Content is written to
 * disk first, then the application is built over it, and time passes only through `Step`.
 */
#include "support/TestApp.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>

namespace test {

TempFolder::TempFolder(const Files& files) {
    // `mkdtemp` writes the real name over the X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "throng-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
    for (const auto& [name, text] : files) {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name) << text;
    }
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// The sink writes to `_lines` through `this`. It is declared after the map, so it is destroyed
// before it.
CapturedLog::CapturedLog()
    : _sink([this](engine::LogLevel level, std::string_view line) { _lines[level].emplace_back(line); }) {}

CapturedLog::~CapturedLog() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged";
}

std::vector<std::string> CapturedLog::Take(engine::LogLevel level) {
    return std::exchange(_lines[level], {});
}

TestApp::TestApp(const Files& content)
    : _content(content),
      _application({.contentFolders = {_content.Path()}, .dataFolder = _data.Path(), .unixTime = 1'800'000'000}) {}

TestApp::TestApp(const Files& content, const std::string& scene) : TestApp(content) {
    engine::World::Current().LoadScene(scene);
    Step();
}

void TestApp::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _application.Step(1.0 / 60);
}

void TestApp::Run(double seconds) {
    // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, 0.008 s is 0.48 and runs
    // none.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

engine::Object& TestApp::Find(std::string_view tail) {
    const auto found = engine::World::Current().FindByTail(tail, engine::Include::Inactive);
    if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects match \"{}\"", found.size(), tail));
    return *found.front();
}

}  // namespace test
