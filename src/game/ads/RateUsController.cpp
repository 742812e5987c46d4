/*
 * Waits for the rate-us condition through the subscriber set up in Init, which calls ShowRateUs
 * when it is met. That checks a flag in the general state, reports to analytics and opens the
 * dialog after a delay.
 */
#include "game/ads/RateUsController.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "services/Services.h"
#include "services/device/RatingDialog.h"

namespace game {

REGISTER_KIND(RateUsController);

void RateUsController::Describe(Fields& fields) {
    fields.Add("_showCondition", _showCondition);
    fields.Add("_triggered", _triggered);
    fields.Add("_showRateUsDelay", _showRateUsDelay);
}

void RateUsController::Init() {
    _conditionSubscriber.Init(_showCondition, {}, [this] { ShowRateUs(); });
}

void RateUsController::ShowRateUs() {
    // A reference, so that setting it below changes the state itself and a later call returns
    // early.
    bool& isWasRateUs = Facade::State().GeneralState.IsWasRateUs;
    if (isWasRateUs) return;
    ProxyAnalytics::RateUs(_triggered);
    isWasRateUs = true;
    Tween::Delay(Owner(), _showRateUsDelay, [] { services::Services::Current().rating->ForceShow(); });
}

}  // namespace game
