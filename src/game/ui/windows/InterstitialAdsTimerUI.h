#pragma once

#include "game/framework/Singleton.h"

namespace engine {
class Label;
}

namespace game {

/// Counts down the seconds to an interstitial, and hides when they are over.
class InterstitialAdsTimerUI : public Singleton<InterstitialAdsTimerUI> {
public:
    void Describe(Fields& fields) override;

    /// `leftTime` is in scaled seconds.
    void Show(float leftTime);
    void Hide() { Owner().SetActive(false); }

private:
    void OnCreate() override;
    void Update(float delta) override;

    Ref<Label> _text;
    int _addTime = 1;  ///< Added to the whole seconds, so that the last one shown is not 0.
    float _currentLeftTime = 0;
};

}  // namespace game
