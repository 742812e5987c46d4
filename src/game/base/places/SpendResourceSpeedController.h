#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Sizes and spaces the portions of every payment and transfer, by the time since the player stepped into a zone.
///
/// A curve is read at that time divided by the time of its last key: one that ends at 2 takes 4 s to run through.
class SpendResourceSpeedController : public Component {
public:
    /// The game controller's, which serves every pad and zone.
    static SpendResourceSpeedController& Shared();

    /// Stops that one, if the scene still has it.
    static void StopShared();

    void Describe(Fields& fields) override;

    void StartChangeSpeed();
    void EndChangeSpeed() { Clear(); }
    bool IsStart() const { return _isStart; }

    /// The seconds between portions. Like the next, it starts the clocks if they were stopped.
    float CurrentDelaySpendResources();

    /// The size of a portion of that whole: a whole number, at least 1.
    double GetCurrentResourceCountFromMaxValue(double maxValue);

    /// Adds `delta` to a payer's gathered time and, if a portion is due, takes its delay out again.
    bool TryTakeDelay(float& gatheredTime, float delta);

    void SetResourceCountMultiplier(int multiplier) { _resourceCountMultiplier = multiplier; }
    void CachedEndTimes();

    // Keys of (time, value), joined by straight lines. Beyond the last, its value holds.
    std::vector<Vec2> ResourceCountCurve;
    std::vector<Vec2> DelaySpendResourcesCurve;

private:
    void OnCreate() override;
    void Update(float delta) override;

    void Clear();

    float _resourceFactorFromMaxValue = 0.0015f;  ///< The share of the whole that a portion is based on.
    int _resourceCountMultiplier = 1;

    float _currentResourceCount = 0;
    float _currentDelaySpendResourcesTime = 0;
    float _delaySpendResourcesMaxTime = 0;
    float _currentResourceCountTime = 0;
    float _currentDelaySpendResources = 0;
    float _resourceCountMaxTime = 0;
    bool _isStart = false;
};

}  // namespace game
