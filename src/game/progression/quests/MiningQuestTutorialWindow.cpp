/*
 * Gives a popup a second close button where one is set: `Describe` does not require it, and `Init`
 * hooks up its click only if it is there.
 */
#include "game/progression/quests/MiningQuestTutorialWindow.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_KIND(MiningQuestTutorialWindow);

void MiningQuestTutorialWindow::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_additionalCloseButton", _additionalCloseButton);
}

void MiningQuestTutorialWindow::Init() {
    PopupWindow::Init();
    if (_additionalCloseButton) Listen(_additionalCloseButton->Clicked, [this] { Close(); });
}

}  // namespace game
