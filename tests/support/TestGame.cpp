/*
 * Launches the game over temporary folders and drives it frame by frame. The constructor builds a
 * launch, puts the save into the store and runs to the wanted stage; a relaunch replaces the
 * launch and runs to that stage again. Time passes only when a method steps the application, in
 * frames of 1/60 s or in the longest ones. Touches are posted as input and followed by a frame.
 */
#include "support/TestGame.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Store.h"
#include "engine/storage/WholeFile.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/maps/UIFade.h"
#include "game/save/SaveManager.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "support/Folders.h"

namespace test {
namespace {

using namespace engine;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int MostFramesToMap = 200;

std::filesystem::path ShippedFolder() {
    return SourceFolder() / "content";
}

// Only the first fade is looked at, and it hides the map for as long as its image is enabled. With
// no fade at all, the presence of a `GameController` decides.
bool IsMapInView() {
    const auto fades = World::Current().FindAll<game::UIFade>();
    if (!fades.empty() && fades.front()->Owner().GetInChildren<Image>()->IsEnabled()) return false;
    return !World::Current().FindAll<game::GameController>().empty();
}

}  // namespace

// The launch is built last, from `_options`, which hold the paths of the two folders; those
// members must therefore stay declared before it.
TestGame::TestGame(const Options& options)
    : _content(options.content),
      _options{.application = {.contentFolders = {_content.Path(), ShippedFolder()},
                               .dataFolder = _data.Path(),
                               .isEditor = options.isEditor,
                               .unixTime = 1'800'000'000},
               .services = {.region = options.region}},
      _stage(options.stage),
      _launch(std::in_place, _options) {
    // The save has to be in the store before `RunToStage` starts the game. An empty one leaves the
    // store untouched.
    if (!options.save.empty()) {
        Store::Current().Set(std::string(game::SaveManager::GameStateSaveKey), options.save);
        Store::Current().Flush();
    }
    RunToStage();
}

std::string TestGame::Shipped(const std::string& file) {
    return ReadWholeFile(ShippedFolder() / file).value_or("");
}

void TestGame::RunToStage() {
    // At `Unstarted` nothing is started, on a relaunch either, so the test calls `Start` after
    // each launch.
    if (_stage != Stage::Unstarted) Start();
    if (_stage == Stage::Map) RunToMap();
}

void TestGame::Start() {
    _launch->Start();
    Step();
}

void TestGame::RunToMap() {
    // The view is checked before each frame, so a map already in view costs none. Otherwise at
    // most 200 frames run before this throws.
    for (int frame = 0; !IsMapInView(); ++frame) {
        if (frame == MostFramesToMap) throw std::runtime_error("The map did not come into view");
        if (_launch->HasContentFaults()) throw std::runtime_error("The content is at fault");
        App().Step(Time::LongestFrame);
    }
}

void TestGame::Relaunch(double secondsAway) {
    _launch->Quit();
    KillAndRelaunch(secondsAway);
}

void TestGame::KillAndRelaunch(double secondsAway) {
    // The clock is read while the old launch still exists, because `emplace` destroys that launch
    // before it builds the next. With 3600 seconds away, the new launch begins an hour after the
    // old one stopped.
    _options.application.unixTime = Time::UnixNow() + secondsAway;
    _launch.emplace(_options);
    RunToStage();
}

void TestGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) App().Step(FrameSeconds);
}

void TestGame::Run(double seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void TestGame::Skip(double seconds) {
    // The time is rounded to whole long frames, so a wait shorter than half of one runs nothing.
    for (long frame = std::lround(seconds / Time::LongestFrame); frame > 0; --frame) App().Step(Time::LongestFrame);
}

bool TestGame::RunUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before each frame and once more at the end, so it can be called again after
    // it has returned true and should have no side effects. With zero seconds it is only asked.
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0 && !done(); --frame) Step();
    return done();
}

void TestGame::Tap(std::string_view tail) {
    // The point is found once, so the touch ends where it began even if the object moves in
    // between. Each phase gets a frame of its own, which makes a tap two frames long.
    const Vec2 point = playtest::TapPoint(playtest::Locate(tail));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Post(Touch{.phase = phase, .position = point});
        Step();
    }
}

void TestGame::WatchVideo(std::string_view button) {
    Tap(button);
    Skip(6);
    Tap("RewardedAd/Close");
}

bool TestGame::IsShown(std::string_view tail) {
    // Several matches also count as shown, whereas `Find` would throw on them.
    return !playtest::Matches(tail).empty();
}

const std::string& TestGame::TextOf(std::string_view tail) {
    return Find<Label>(tail).GetText();
}

std::string TestGame::DataFile(const std::string& name) const {
    return ReadWholeFile(_data.Path() / name).value_or("");
}

}  // namespace test
