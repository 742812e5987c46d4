/*
 * Sets up one launch, runs its frames, and passes focus, pause and quit on to the world. The
 * constructor fills in the device and opens the store and the content before any frame runs.
 * `Step` is a fixed sequence, in which later stages build on what earlier ones did in the same
 * frame. The three notifications go out only when the state that they report changes.
 */
#include "engine/app/Application.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/app/Device.h"
#include "engine/content/Content.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Ui.h"

namespace engine {

Device& Device::Current() {
    return PerLaunch<Device>();
}

Application::Application(const Options& options) {
    Device::Current() = {
        .isEditor = options.isEditor, .dataFolder = options.dataFolder, .cacheFolder = options.dataFolder / "cache"};
    Store::OpenCurrent(options.dataFolder);
    Content::Open(options.contentFolders);
    Screen::Resize(options.screenSize);
    // These must hear of the first scene's coming and going.
    Navigation::Current();
    Contacts::Current();
    SeedRandom(options.seed);
    if (options.unixTime) Time::SetUnixNow(*options.unixTime);
}

Application::~Application() {
    // Members are destroyed after this body, so `_launch` is still there while the objects go.
    World::Current().Clear();
}

void Application::Step(double realSeconds) {
    World& world = World::Current();
    Time::BeginFrame(realSeconds);
    world.LoadRequestedScenes();

    MainQueue::RunDue();
    Input::BeginFrame();
    Ui::RouteTouches();

    world.RunStarts();

    Physics::RunSteps();

    world.RunUpdates();

    Scheduler::Current().RunDue();
    Tween::UpdateAll();

    Navigation::Current().Update(Time::Delta());
    Animator::UpdateAll();
    ParticleEmitter::UpdateAll();

    // Comes after navigation and animation, so late updates find this frame's results, and before
    // the layout, which can still follow what they change.
    world.RunLateUpdates();
    Physics::EndFrame();
    Ui::LayOut();

    world.DestroyDoomed();
}

void Application::SetFocus(bool focused) {
    // `exchange` stores the new value and returns the old one, so a call that changes nothing ends
    // here.
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) Input::CancelTouches();
    World::Current().SendFocus(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) World::Current().SendPause(paused);
}

void Application::Quit() {
    if (!std::exchange(_quit, true)) World::Current().SendQuit();
}

}  // namespace engine
