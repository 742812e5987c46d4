// The two ways to the wheel's window.
#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/progression/wheel/FortuneWheelController.h"

namespace game {

namespace {

// Does nothing when no controller is awake. The controller in turn opens the window only while its
// rewards are ready.
void TryOpenWheel() {
    if (FortuneWheelController::IsAwake()) FortuneWheelController::Instance().TryOpenWindow();
}

}  // namespace

// Opens the wheel on a click.
class OpenFortuneWheelButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("_openButton", _openButton); }

private:
    void OnCreate() override { Listen(_openButton->Clicked, TryOpenWheel); }

    Ref<Button> _openButton;
};
REGISTER_KIND(OpenFortuneWheelButton);

// Opens the wheel when the player walks in.
class OpenFortuneWheelTrigger : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("_playerChecker", _playerChecker); }

private:
    void OnStart() override {
        Listen(_playerChecker->OnPlayerEnter, TryOpenWheel);
        // Covers a player who was inside before the listener was added, and whose entry it could
        // not hear.
        if (_playerChecker->HasPlayer()) TryOpenWheel();
    }

    Ref<PlayerChecker> _playerChecker;
};
REGISTER_KIND(OpenFortuneWheelTrigger);

}  // namespace game
