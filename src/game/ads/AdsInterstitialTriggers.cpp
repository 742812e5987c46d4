/*
 * Counts two waits frame by frame, one since the last touch and one since the last ad, and asks
 * the interstitial logic for an ad when either is over. An offer may come to nothing, so each
 * trigger repeats it after a delay of its own. The action sent along restarts only the idle count,
 * as the other trigger goes by the saved show times.
 */
#include "game/ads/AdsInterstitialTriggers.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"

namespace game {

REGISTER_KIND(AdsInterstitialTriggers);

namespace {

void Offer(const Action& onSuccessfully, const std::string& place) {
    AdsController::Instance().AdsInterstitialLogic().ShowInterstitialIfPossible(
        onSuccessfully, place, AdsInterstitialLogic::AfterTimeInterstitialPossibleSource, /*isForce=*/false);
}

}  // namespace

void InterstitialNotPlayerInputTrigger::Init(Action reset) {
    _maxIdleTime = Facade::AdsSettings().TimeIdleToCallInterstitial;
    _reset = std::move(reset);
}

void InterstitialNotPlayerInputTrigger::DoUpdate(float delta) {
    if (Input::IsTouching()) {
        Reset();
        return;
    }
    _currentTime += delta;
    _currentTryStartDelay -= delta;
    // The idle time runs on after an offer. With a limit of 60 and a delay of 5, an untouched
    // screen brings offers at about 60, 65 and 70 seconds.
    if (_currentTryStartDelay > 0 || _currentTime < _maxIdleTime) return;
    _currentTryStartDelay = Facade::AdsSettings().TryStartInterstitialDelay;
    Offer(_reset, "idle_trigger");
}

void InterstitialNotPlayerInputTrigger::Reset() {
    _currentTime = 0;
    _currentTryStartDelay = 0;
}

void InterstitialTimeTrigger::Init(Action reset) {
    _cooldown = Facade::AdsSettings().TimeAfterLastRVToShowInterstitial;
    _reset = std::move(reset);
}

void InterstitialTimeTrigger::DoUpdate(float delta) {
    _currentTryStartDelay -= delta;
    if (_currentTryStartDelay > 0) return;
    const StatisticState& statistics = Facade::State().StatisticState;
    // Both ads must lie further back than the cooldown: with 120, a gap of exactly 120 seconds is
    // still too short.
    if (!HasCooledDown(statistics.LastInterstitialShowTime) || !HasCooledDown(statistics.LastRewardedShowTime)) return;
    _currentTryStartDelay = Facade::AdsSettings().TryStartInterstitialDelay;
    Offer(_reset, "time_after_ads");
}

bool InterstitialTimeTrigger::HasCooledDown(std::int64_t lastShowTime) const {
    return TimeManager::SecondsBetween(lastShowTime, TimeManager::Timestamp()) > static_cast<double>(_cooldown);
}

void AdsInterstitialTriggers::OnCreate() {
    // The action can outlive this object, so it tests the reference before use.
    const Action reset = [triggers = Ref<AdsInterstitialTriggers>(this)] {
        if (triggers) triggers->Reset();
    };
    _notPlayerInputTrigger.Init(reset);
    _timeTrigger.Init(reset);
}

void AdsInterstitialTriggers::Update(float delta) {
    _notPlayerInputTrigger.DoUpdate(delta);
    _timeTrigger.DoUpdate(delta);
}

}  // namespace game
