/*
 * Turns a current and a maximum value into a fill, which subclasses may apply in their own way by
 * overriding UpdateFillImage.
 */
#include "game/ui/widgets/ProgressBarUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_KIND(ProgressBarUI);

void ProgressBarUI::Describe(Fields& fields) {
    fields.Add("FillImage", FillImage);
}

void ProgressBarUI::SetValue(float current, float max) {
    UpdateFillImage(Clamp01(current / max));
    // Gets the unclamped numbers: 150 of 100 fills to 1, yet 150 is passed on.
    OnValueUpdated(current, max);
}

void ProgressBarUI::SetFillColor(Colour colour) {
    if (FillImage) FillImage->SetColour(colour);
}

void ProgressBarUI::Hide() {
    // Keeps OnHide from running again for a bar already switched off.
    if (!Owner().IsActiveSelf()) return;
    Owner().SetActive(false);
    OnHide();
}

void ProgressBarUI::UpdateFillImage(float value) {
    if (FillImage) FillImage->SetFillAmount(value);
}

}  // namespace game
