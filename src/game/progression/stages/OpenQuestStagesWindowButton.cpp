/*
 * Opens the stages map through the game controller when its button is clicked.
 */
#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

/// The HUD's way to the stages map.
class OpenQuestStagesWindowButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("_openButton", _openButton); }

private:
    void OnCreate() override { Listen(_openButton->Clicked, OpenWindow); }

    static void OpenWindow() {
        // A click while no game controller exists does nothing, and TryOpenWindow drops clicks
        // made while its window is open.
        if (GameController::IsAwake()) GameController::Instance().QuestStagesController().TryOpenWindow();
    }

    Ref<Button> _openButton;
};
REGISTER_KIND(OpenQuestStagesWindowButton);

}  // namespace
}  // namespace game
