/*
 * Runs one fade at a time between two fixed alphas, using a flag for each direction and one shared
 * clock. Starting a fade clears both flags and the clock, so it replaces a running one and begins
 * at its own first alpha, not at the present one.
 */
#include "game/ui/windows/FadeBackgroundUI.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_KIND(FadeBackgroundUI);

void FadeBackgroundUI::Describe(Fields& fields) {
    fields.Require("_image", _image);
    fields.Add("_fadeTime", _fadeTime);
    fields.Add("_fromAlpha", _fromAlpha);
    fields.Add("_toAlpha", _toAlpha);
}

void FadeBackgroundUI::StartFadeIn() {
    Clear();
    _image->SetEnabled(true);
    _image->SetAlpha(_fromAlpha);
    _isFadeIn = true;
}

void FadeBackgroundUI::StartFadeOut() {
    Clear();
    _image->SetAlpha(_toAlpha);
    _isFadeOut = true;
}

void FadeBackgroundUI::Clear() {
    _isFadeIn = false;
    _isFadeOut = false;
    _currentTime = 0;
}

// The actions are called through copies, as each may replace itself.
void FadeBackgroundUI::Update(float) {
    if (_isFadeIn && Advance(_fromAlpha, _toAlpha)) {
        // Cleared before the action runs, so that a fade-in which the action starts keeps its
        // flag.
        _isFadeIn = false;
        if (const Action onFadeIn = OnFadeIn) onFadeIn();
    }
    if (_isFadeOut && Advance(_toAlpha, _fromAlpha)) {
        _isFadeOut = false;
        if (const Action onFadeOut = OnFadeOut) onFadeOut();
        _image->SetEnabled(false);
    }
}

bool FadeBackgroundUI::Advance(float from, float to) {
    _currentTime += Time::UnscaledDelta();
    const bool hasEnded = _currentTime >= _fadeTime;
    // The end test comes first, so a fade time of 0 ends on the first step without dividing by it.
    // With a time of 2, 0.5 seconds is a quarter of the way.
    _image->SetAlpha(hasEnded ? to : Lerp(from, to, _currentTime / _fadeTime));
    return hasEnded;
}

}  // namespace game
