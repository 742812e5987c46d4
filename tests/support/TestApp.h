#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace test {

/// Content by file name, as in `{{"scenes/Main.yaml", "..."}}`.
using Files = std::map<std::string, std::string>;

/// A folder that is removed with this object.
class TempFolder {
public:
    explicit TempFolder(const Files& files = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Keeps what is logged, and fails the test if it ends with errors that it did not take.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// The lines of that level since they were last taken.
    std::vector<std::string> Take(engine::LogLevel level);
    std::vector<std::string> TakeErrors() { return Take(engine::LogLevel::Error); }

private:
    std::map<engine::LogLevel, std::vector<std::string>> _lines;
    engine::LogSink _sink;
};

/// The engine alone, running on content written for one test.
class TestApp {
public:
    explicit TestApp(const Files& content = {});

    /// Loads `objects`, the text of a scene, and runs the frame in which it arrives.
    static TestApp WithScene(const std::string& objects, Files content = {}) {
        content["scenes/Main.yaml"] = objects;
        return {content, "Main"};
    }

    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void Run(double seconds);

    /// The one object, active or not, whose path ends in `tail`. Throws when there is none or several.
    static engine::Object& Find(std::string_view tail);

    template <class T>
    static T& Find(std::string_view tail) {
        return *engine::Ref<T>(Find(tail).Get<T>());
    }

    engine::Application& App() { return _application; }
    CapturedLog& Log() { return _log; }

private:
    TestApp(const Files& content, const std::string& scene);

    CapturedLog _log;
    TempFolder _content;
    TempFolder _data;
    engine::Application _application;
};

}  // namespace test
