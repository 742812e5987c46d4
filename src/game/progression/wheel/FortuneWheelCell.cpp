/*
 * Fits one slice to the number of cells and fills in its reward's picture and text.
 */
#include "game/progression/wheel/FortuneWheelCell.h"

#include <cmath>

#include "engine/scene/SceneFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/progression/wheel/FortuneWheelSettings.h"

namespace game {

REGISTER_KIND(FortuneWheelCell);

void FortuneWheelCell::Describe(Fields& fields) {
    fields.Require("_rightPart", _rightPart);
    fields.Require("_leftPart", _leftPart);
    fields.Require("_rewardIcon", _rewardIcon);
    fields.Require("_rewardText", _rewardText);
}

void FortuneWheelCell::SetContent(const FortuneWheelRewardData& reward, int cellCount) const {
    // Rounded up to a thousandth, so that no gap shows between neighbours.
    const float halfSlice = std::ceil(500.0f / static_cast<float>(cellCount)) / 1000;
    // With 8 cells, 500 / 8 = 62.5 rounds up to 63, so each half fills 0.063 of the circle, just
    // over the exact 0.0625.
    _rightPart->SetFillAmount(halfSlice);
    _leftPart->SetFillAmount(halfSlice);
    // Without an icon, the image keeps the sprite it already has.
    if (reward.Icon) _rewardIcon->SetSprite(reward.Icon);
    _rewardText->SetText(reward.AdditionalText);
}

}  // namespace game
