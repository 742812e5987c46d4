// The kinds of step. They differ in what ends them.

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/conditions/ConditionData.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/progression/tutorial/GoToTarget.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/progression/tutorial/UITutorialControler.h"
#include "game/progression/tutorial/UITutorialWindow.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

// Ends inside Start, so the sequence moves on within the same call. The base Start is skipped, so
// neither the arrow nor the objects are shown.
class DummyTutorialStep : public TutorialStep {
public:
    void Start() override { EndOnce(); }
};
REGISTER_KIND(DummyTutorialStep);

/// Ends when the player stands at the target, or else when its condition is met.
class GoToTargetTutorialStep : public TutorialStep {
public:
    void Describe(Fields& fields) override {
        TutorialStep::Describe(fields);
        fields.Add("IsCompleteByNearObject", IsCompleteByNearObject);
        fields.Add("_completeConditionData", _completeConditionData);
        fields.Add("_tutorialHandType", _tutorialHandType);
    }

    void Start() override {
        UpdateTutorialHand(_tutorialHandType, true);
        TutorialStep::Start();
        // The goal may be met already, in which case the step ends here without waiting for an
        // update.
        TryEnd();
        // If TryEnd has just ended the step, Clear has already run, and a subscription made now
        // would outlive the step's end.
        if (!_isWaitEnd) _conditionUpdates = ConditionManager::OnConditionUpdated().Subscribe([this] { TryEnd(); });
    }

    void Update() override {
        // A request made while the controller is not awake is dropped, so it is repeated on each
        // update. It comes before TryEnd so that, if the step ends now, hiding the hand has the
        // last word.
        UpdateTutorialHand(_tutorialHandType, true);
        TryEnd();
    }

    void End() override {
        // Must precede the base End, which raises OnEnd: the next step may show the same hand
        // inside that call, and clearing afterwards would hide it again.
        Clear();
        TutorialStep::End();
    }

    void OnDestroy() override { Clear(); }

private:
    // The flag picks one test and the other is ignored: with IsCompleteByNearObject set, the
    // condition is not consulted. A target without a checker is logged and counts as complete, so
    // that the lesson does not get stuck on it.
    bool IsComplete() const {
        if (!IsCompleteByNearObject) return ConditionExtensions::IsSafeReady(_completeConditionData);
        if (_goToTarget && _goToTarget->PlayerChecker()) return _goToTarget->PlayerChecker()->HasPlayer();
        Log::Error("tutorial step {} has no zone to arrive in", Name());
        return true;
    }

    void TryEnd() {
        if (IsComplete()) EndOnce();
    }

    // Runs on both End and OnDestroy, so it has to tolerate a second call and a step that was
    // never started.
    void Clear() {
        UpdateTutorialHand(_tutorialHandType, false);
        _conditionUpdates = {};
    }

    bool IsCompleteByNearObject = false;
    Condition _completeConditionData;
    TutorialHandType _tutorialHandType = TutorialHandType::None;
    Subscription _conditionUpdates;
};
REGISTER_KIND(GoToTargetTutorialStep);

/// Offers the income of an item at once, and ends when it is collected.
class GetPassiveIncomeTutorialStep : public TutorialStep {
public:
    void Describe(Fields& fields) override {
        TutorialStep::Describe(fields);
        fields.Require("_itemAsset", _itemAsset);
    }

    void Start() override {
        TutorialStep::Start();
        PassiveIncomeController& income = PassiveIncomeController::Instance();
        income.ForceShowIncomeTrigger(*_itemAsset);
        _collections = income.OnIncomeCollected.Subscribe([this](const ItemAsset& itemAsset) {
            // The event reports the income of other items too. Assets are compared by address, so
            // it must be the very same asset object.
            if (&itemAsset == _itemAsset) EndOnce();
        });
    }

    void End() override {
        _collections = {};
        TutorialStep::End();
    }

    // The handler captures this, so it must not stay subscribed when the step goes away before the
    // income is collected.
    void OnDestroy() override { _collections = {}; }

private:
    const ItemAsset* _itemAsset = nullptr;
    Subscription _collections;
};
REGISTER_KIND(GetPassiveIncomeTutorialStep);

/// Ends when its card is closed.
class ShowUITutorialStep : public TutorialStep {
public:
    void Describe(Fields& fields) override {
        TutorialStep::Describe(fields);
        fields.Add("_text", _text);
        fields.Add("_sprite", _sprite);
    }

    void Start() override {
        TutorialStep::Start();
        UITutorialControler::Instance()->UITutorialWindow().Init(_text, _sprite,
                                                                 [step = Ref<ShowUITutorialStep>(this)] {
                                                                     if (step) step->EndOnce();
                                                                 });
    }

private:
    std::string _text;
    const Sprite* _sprite = nullptr;
};
REGISTER_KIND(ShowUITutorialStep);

/// Ends when the player is in an area, whether a teleport or a gate took him there.
class TeleportTutorialStep : public TutorialStep {
public:
    void Describe(Fields& fields) override {
        TutorialStep::Describe(fields);
        fields.Add("_destinationType", _destinationType);
    }

    void Update() override {
        // Tests where the player is, not the moment of arrival, so a player who is already there
        // ends the step on its first update.
        if (GameController::Instance().Player().Data()->TeleportDestinationType() == _destinationType) EndOnce();
    }

private:
    TeleportDestinationType _destinationType = TeleportDestinationType::None;
};
REGISTER_KIND(TeleportTutorialStep);

}  // namespace
}  // namespace game
