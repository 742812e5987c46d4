/*
 * Runs a timed ad screen: creation sets the end time, each update refreshes the countdown, and
 * closing reports whether the time had run out.
 */
#include "services/local/AdScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace services {

using engine::Time;

REGISTER_KIND(AdScreen);

void AdScreen::Describe(engine::Fields& fields) {
    fields.Add("seconds", _seconds);
    fields.Require("closeButton", _closeButton);
    fields.Require("countdown", _countdown);
    fields.Require("whilePlaying", _whilePlaying);
    fields.Require("whenOver", _whenOver);
}

void AdScreen::OnCreate() {
    Listen(_closeButton->Clicked, [this] { Close(); });
    // Unscaled time keeps the countdown running when the game's time scale is changed.
    _endTime = Time::UnscaledNow() + _seconds;
    ShowProgress();
}

void AdScreen::Update(float /*delta*/) {
    ShowProgress();
}

void AdScreen::Close() {
    // A second close is ignored, so `Closed` is raised once.
    if (Owner().IsDoomed()) return;
    Owner().Destroy();
    Closed.Raise(IsWatchedOut());
}

bool AdScreen::IsWatchedOut() const {
    return Time::HasReached(_endTime, true);
}

// Rounds up, so 2.3 seconds left reads "3".
void AdScreen::ShowProgress() {
    _whilePlaying->SetActive(!IsWatchedOut());
    _whenOver->SetActive(IsWatchedOut());
    _countdown->SetText(fmt::format("{:.0f}", std::ceil(static_cast<float>(_endTime - Time::UnscaledNow()))));
}

}  // namespace services
