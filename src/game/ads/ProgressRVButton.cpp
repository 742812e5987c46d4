/*
 * Adds an optional bar to a video button; without one, SetProgress does nothing.
 */
#include "game/ads/ProgressRVButton.h"

#include "engine/scene/SceneFields.h"
#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

REGISTER_KIND(ProgressRVButton);

void ProgressRVButton::Describe(Fields& fields) {
    // Keeps the base's own fields, such as its required button, described.
    RVButton::Describe(fields);
    fields.Add("_progressBar", _progressBar);
}

void ProgressRVButton::SetProgress(float current, float max) {
    if (_progressBar) _progressBar->SetValue(current, max);
}

}  // namespace game
