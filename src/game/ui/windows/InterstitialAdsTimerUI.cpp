/*
 * Takes each frame's delta from the time left and writes the rest as a whole number until it falls
 * below zero.
 */
#include "game/ui/windows/InterstitialAdsTimerUI.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace game {

REGISTER_KIND(InterstitialAdsTimerUI);

void InterstitialAdsTimerUI::Describe(Fields& fields) {
    fields.Require("_text", _text);
    fields.Add("_addTime", _addTime);
}

void InterstitialAdsTimerUI::Show(float leftTime) {
    _currentLeftTime = leftTime;
    Owner().SetActive(true);
    // A step of zero writes the new number at once.
    Update(0);
}

void InterstitialAdsTimerUI::OnCreate() {
    BecomeInstance();
    Hide();
}

void InterstitialAdsTimerUI::Update(float delta) {
    _currentLeftTime -= delta;
    const float wholeSeconds = std::floor(std::max(0.0f, _currentLeftTime));
    // With 1 added, 2.7 seconds left reads 3 and 0.4 reads 1.
    _text->SetText(fmt::format("{:.0f}", static_cast<float>(_addTime) + wholeSeconds));
    if (_currentLeftTime < 0) Hide();
}

}  // namespace game
