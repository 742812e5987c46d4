/*
 * Splits a change of value in two: UpdateFillImage records the target, and Update moves the fill
 * toward it.
 */
#include "game/ui/widgets/AnimatedProgressBar.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_KIND(AnimatedProgressBar);

void AnimatedProgressBar::Describe(Fields& fields) {
    ProgressBarUI::Describe(fields);
    fields.Add("_speed", _speed);
}

void AnimatedProgressBar::UpdateFillImage(float value) {
    _newValue = value;
    _canUpdate = FillImage && FillImage->FillAmount() != value;
}

void AnimatedProgressBar::Update(float delta) {
    // With delta * _speed at 0.1, a fill going from 0 to 1 reaches 0.1, then 0.19. The clamp stops
    // a long frame from overshooting.
    if (_canUpdate) FillImage->SetFillAmount(Lerp(FillImage->FillAmount(), _newValue, Clamp01(delta * _speed)));
}

}  // namespace game
