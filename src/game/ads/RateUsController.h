#pragma once

#include <string>

#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/Singleton.h"

namespace game {

/// Asks the player to rate the game, once per install, when its condition is first met.
class RateUsController : public Singleton<RateUsController> {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// The install counts as asked from this call on, even if the scene ends before the dialog shows.
    void ShowRateUs();

private:
    Condition _showCondition;
    std::string _triggered = "Condition";  ///< The reason that the analytics are given.
    float _showRateUsDelay = 0;            ///< Scaled seconds.
    ConditionSubscriber _conditionSubscriber;
};

}  // namespace game
