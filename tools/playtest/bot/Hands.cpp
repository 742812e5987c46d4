/*
 * Carries out walks and taps through one phone, a dozen frames at a time. Walking checks before
 * each frame that the stick can be used, and a tap first lifts the thumb that may be steering.
 */
#include "playtest/bot/Hands.h"

#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "game/startup/GameController.h"
#include "game/ui/windows/UIFactory.h"
#include "playtest/Phone.h"

namespace playtest {

namespace {

constexpr int FramesInAMoment = 12;

}  // namespace

bool Hands::CanSteer() {
    if (!game::GameController::IsAwake() || game::UIFactory::Instance().IsWindowShown()) return false;
    if (!_joystick) {
        const std::vector<engine::Joystick*> joysticks = engine::World::Current().FindAll<engine::Joystick>();
        if (!joysticks.empty()) _joystick = joysticks.front();
    }
    return _joystick && _joystick->FindFreePoint();
}

bool Hands::WalkTowards(engine::Vec3 goal, float within) {
    bool hasArrived = false;
    // A window that opens midway ends the walk. Arrival does not: the steps go on to the end of
    // the moment, and the answer is that of the last one, or false if none was taken.
    for (int frame = 0; frame < FramesInAMoment && CanSteer(); ++frame)
        hasArrived = _steering.StepTowards(goal, within);
    return hasArrived;
}

bool Hands::TryTap(const engine::Object& button) {
    const engine::Vec2 point = engine::Ui::ScreenCentre(button);
    if (engine::Ui::TouchTarget(point) != &button) return false;
    LetGo();
    _phone.Tap(point);
    Rest();
    return true;
}

void Hands::Rest() {
    for (int frame = 0; frame < FramesInAMoment; ++frame) LetGo();
}

}  // namespace playtest
