#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct FortuneWheelRewardData;

/// One slice of the wheel, drawn as two halves that open to either side of its top.
class FortuneWheelCell : public Component {
public:
    void Describe(Fields& fields) override;

    void SetContent(const FortuneWheelRewardData& reward, int cellCount) const;

private:
    Ref<Image> _rightPart;
    Ref<Image> _leftPart;
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardText;
};

}  // namespace game
