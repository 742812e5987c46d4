/*
 * Waits until a list of conditions is ready, then reports once. Init tests straight away and
 * subscribes to updates only if that test fails; each update then runs Evaluate, until success
 * sets _wasComplete and ends the subscription.
 */
#include "game/conditions/ConditionSubscriber.h"

#include <utility>

#include "game/conditions/ConditionManager.h"
#include "game/framework/DestroyController.h"

namespace game {

void ConditionSubscriber::Init(Conditions conditionDatas, const Action& conditionNotReady, Action conditionCompleted,
                               Action conditionUpdated, bool clearOnDestroy) {
    // Clear does not reset this flag, so a completed subscriber ignores further calls.
    if (_wasComplete) return;
    _conditionDatas = std::move(conditionDatas);
    _conditionCompleted = std::move(conditionCompleted);
    _conditionUpdated = std::move(conditionUpdated);
    // Evaluate runs the caller's actions, which may destroy this object, so the reference is
    // tested before any member is read.
    const Ref<ConditionSubscriber> alive = this;
    Evaluate();
    if (!alive || _wasComplete) return;

    _updates = ConditionManager::OnConditionUpdated().Subscribe([this] { Evaluate(); });
    if (conditionNotReady) conditionNotReady();
    if (clearOnDestroy) DestroyController::Instance().AddClearObject(alive);
}

void ConditionSubscriber::Init(const Condition& conditionData, const Action& conditionNotReady,
                               Action conditionCompleted, Action conditionUpdated, bool clearOnDestroy) {
    // A null condition becomes a list of one null entry, which completes at once.
    Init(Conditions{conditionData}, conditionNotReady, std::move(conditionCompleted), std::move(conditionUpdated),
         clearOnDestroy);
}

void ConditionSubscriber::UpdateIsReady() {
    _isReady = ConditionExtensions::IsAllCompleted(_conditionDatas);
}

void ConditionSubscriber::Clear() {
    _conditionCompleted = nullptr;
    _conditionUpdated = nullptr;
    _updates.Unsubscribe();
}

// The actions are called through copies, and with care after them, since either may clear or destroy the subscriber.
void ConditionSubscriber::Evaluate() {
    if (_wasComplete) return;
    if (const Action updated = _conditionUpdated) {
        const Ref<ConditionSubscriber> alive = this;
        updated();
        if (!alive || _wasComplete) return;
    }
    UpdateIsReady();
    if (!_isReady) return;
    // Set before the action runs, so an update raised inside it cannot complete this a second
    // time.
    _wasComplete = true;
    const Action completed = std::move(_conditionCompleted);
    Clear();
    if (completed) completed();
}

}  // namespace game
