#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class BattlePassSeason;

/// The HUD's way into the battle pass, shown only while a season runs. Create it after the game controller.
class OpenBattlePassWindowButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void FollowCurrentSeason();
    void UpdateViews(const BattlePassSeason& season);

    Ref<Label> _levelText;           ///< May be missing.
    Ref<Image> _levelProgressImage;  ///< May be missing.
    Ref<Button> _openButton;
    Ref<Object> _notificationView;
    Ref<Object> _tutorialHand;
};

}  // namespace game
