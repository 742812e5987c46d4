/*
 * Sets the pace of payments with two curves, one for the size of a portion and one for the delay
 * between portions. Starting resets the clocks, Update advances them and stores both readings, and
 * payers use those through GetCurrentResourceCountFromMaxValue and TryTakeDelay. Users of the
 * shared instance share its clocks, but each payer passes in its own gathered time.
 */
#include "game/base/places/SpendResourceSpeedController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Curve.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

void DescribeCurve(Fields& fields, std::string_view name, std::vector<Vec2>& keys) {
    fields.Require(name, keys);
    const bool rises = std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; });
    // The end times are taken from the last key, so the list must be neither empty nor out of
    // order.
    fields.Check(name, !keys.empty() && rises, "needs at least one key, in rising time");
}

float Read(const std::vector<Vec2>& keys, float time, float endTime) {
    // With an end time of 2, the curve is read at 0.5 after 1 s. If the last key is at 0, it is
    // read at 0 throughout.
    return Curve(keys)(endTime > 0 ? time / endTime : 0);
}

}  // namespace

REGISTER_KIND(SpendResourceSpeedController);

SpendResourceSpeedController& SpendResourceSpeedController::Shared() {
    return GameController::Instance().SpendResourceSpeedController();
}

void SpendResourceSpeedController::StopShared() {
    // Pads also call this while being destroyed, when the game controller may already be gone.
    if (GameController::IsAwake()) Shared().EndChangeSpeed();
}

void SpendResourceSpeedController::Describe(Fields& fields) {
    fields.Add("_resourceFactorFromMaxValue", _resourceFactorFromMaxValue);
    DescribeCurve(fields, "ResourceCountCurve", ResourceCountCurve);
    DescribeCurve(fields, "DelaySpendResourcesCurve", DelaySpendResourcesCurve);
    fields.Add("_resourceCountMultiplier", _resourceCountMultiplier);
}

void SpendResourceSpeedController::OnCreate() {
    // Must precede Clear, whose readings divide by the end times.
    CachedEndTimes();
    Clear();
}

void SpendResourceSpeedController::CachedEndTimes() {
    _resourceCountMaxTime = ResourceCountCurve.back().x;
    _delaySpendResourcesMaxTime = DelaySpendResourcesCurve.back().x;
}

void SpendResourceSpeedController::Clear() {
    _isStart = false;
    _currentResourceCountTime = 0;
    _currentDelaySpendResourcesTime = 0;
    _currentResourceCount = Read(ResourceCountCurve, 0, _resourceCountMaxTime);
    _currentDelaySpendResources = Read(DelaySpendResourcesCurve, 0, _delaySpendResourcesMaxTime);
}

void SpendResourceSpeedController::StartChangeSpeed() {
    Clear();
    _isStart = true;
}

void SpendResourceSpeedController::Update(float delta) {
    if (!_isStart) return;
    _currentResourceCountTime += delta;
    _currentDelaySpendResourcesTime += delta;
    _currentResourceCount = Read(ResourceCountCurve, _currentResourceCountTime, _resourceCountMaxTime);
    _currentDelaySpendResources =
        Read(DelaySpendResourcesCurve, _currentDelaySpendResourcesTime, _delaySpendResourcesMaxTime);
}

float SpendResourceSpeedController::CurrentDelaySpendResources() {
    if (!_isStart) StartChangeSpeed();
    return _currentDelaySpendResources;
}

double SpendResourceSpeedController::GetCurrentResourceCountFromMaxValue(double maxValue) {
    if (!_isStart) StartChangeSpeed();
    const double base = std::max(1.0, _resourceFactorFromMaxValue * maxValue);
    const float factor = _currentResourceCount * static_cast<float>(_resourceCountMultiplier);
    // With the default factor and multiplier, a whole of 10000 has a base of 15, and a curve value
    // of 2.5 makes 37.5, cut to 37. A whole of 100 has its base raised to 1, and a value of 0.4
    // would be cut to 0, so the portion is 1.
    return std::max(1.0, std::trunc(base * factor));
}

bool SpendResourceSpeedController::TryTakeDelay(float& gatheredTime, float delta) {
    gatheredTime += delta;
    const float delay = CurrentDelaySpendResources();
    if (gatheredTime < delay) return false;
    // Keeps the remainder: with a delay of 0.1 and steps of 0.04, the third call finds 0.12,
    // succeeds and leaves 0.02. A call grants one portion at most, however long the frame was.
    gatheredTime -= delay;
    return true;
}

}  // namespace game
