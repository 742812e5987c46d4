#pragma once

#include <cstdint>

#include "game/framework/Singleton.h"

namespace game {

/// Offers an interstitial when the screen has not been touched for a while.
class InterstitialNotPlayerInputTrigger {
public:
    /// `reset` runs after an ad that it has offered.
    void Init(Action reset);
    void DoUpdate(float delta);
    void Reset();

private:
    float _maxIdleTime = 0;
    float _currentTime = 0;
    float _currentTryStartDelay = 0;
    Action _reset;
};

/// Offers an interstitial when no ad of either kind has been seen for a while.
class InterstitialTimeTrigger {
public:
    /// `reset` runs after an ad that it has offered.
    void Init(Action reset);
    void DoUpdate(float delta);

private:
    bool HasCooledDown(std::int64_t lastShowTime) const;

    std::int64_t _cooldown = 0;  ///< Seconds of the wall clock.
    float _currentTryStartDelay = 0;
    Action _reset;
};

/// The offers of an interstitial that no event of the game prompts. Each keeps asking until one is possible.
class AdsInterstitialTriggers : public Singleton<AdsInterstitialTriggers> {
public:
    /// Counts the idle time afresh.
    void Reset() { _notPlayerInputTrigger.Reset(); }

private:
    void OnCreate() override;
    void Update(float delta) override;

    InterstitialNotPlayerInputTrigger _notPlayerInputTrigger;
    InterstitialTimeTrigger _timeTrigger;
};

}  // namespace game
