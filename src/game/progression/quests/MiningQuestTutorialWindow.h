#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace game {

/// Tells the player how a mining quest is won.
class MiningQuestTutorialWindow : public PopupWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    Ref<Button> _additionalCloseButton;  ///< May be missing.
};

}  // namespace game
