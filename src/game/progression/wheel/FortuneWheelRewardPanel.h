#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct FortuneWheelRewardData;

/// Shows what a spin has won.
class FortuneWheelRewardPanel : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onClickCloseBtn` runs before the panel hides.
    void Init(Action onClickCloseBtn);
    void Show(const FortuneWheelRewardData& reward);
    void Hide() { Owner().SetActive(false); }

private:
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardText;
    Ref<Button> _closeBtn;
    Action _onClickCloseBtn;
};

}  // namespace game
