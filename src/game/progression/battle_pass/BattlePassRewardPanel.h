#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

struct BattlePassReward;

/// Presents a reward until it is closed, or closes by itself.
class BattlePassRewardPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Shows it. `onEnd` runs when it closes, in place of any that is still waiting.
    void SetContent(const BattlePassReward& reward, Action onEnd);
    void Show();
    void Hide();
    void Close();

private:
    void Update(float delta) override;

    float _autoCloseTime = 5;  ///< Scaled seconds.
    Ref<Label> _header;
    Ref<Label> _description;
    Ref<Label> _additionalText;
    Ref<Image> _icon;
    Ref<Button> _closeButton;
    std::string _startAnimationName;
    Ref<Animator> _animator;  ///< May be missing.

    WaitTimeLogic _autoCloseLogic;
    Action _onClose;
};

}  // namespace game
