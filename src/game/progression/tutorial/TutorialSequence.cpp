/*
 * Runs a lesson as a chain of steps, one at a time. PrepareSteps has to come before Play, because
 * it hooks each step's OnEnd, and that event is what starts the next step. Update drives just the
 * current step, and OnSequenceEnd is raised once the index passes the last one.
 */
#include "game/progression/tutorial/TutorialSequence.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneFields.h"
#include "game/analytics/ProxyAnalytics.h"

namespace game {

REGISTER_KIND(TutorialSequence);

Condition TutorialSequence::MakeDummyCondition() {
    // Neither the lookup nor the cast is checked, so this kind must be registered and derive from
    // ConditionData.
    const std::shared_ptr<Described> dummy = Kind::Find("DummyConditionData")->create();
    return std::static_pointer_cast<ConditionData>(dummy);
}

void TutorialSequence::Describe(Fields& fields) {
    fields.Require("_name", _name);
    fields.Add("_steps", _steps);
    // The loops below call through each entry without a null test.
    fields.Check("_steps", std::ranges::count(_steps, nullptr) == 0, "an entry is empty");
    fields.Add("_startConditionData", _startConditionData);
    fields.Add("_forceEndConditionData", _forceEndConditionData);
}

bool TutorialSequence::CanForceComplete() const {
    return _forceEndConditionData && _forceEndConditionData->TypeCondition() != TypeCondition::None &&
           _forceEndConditionData->IsReady();
}

void TutorialSequence::InitSteps() {
    for (const auto& step : _steps) step->UpdateShowObjects(false);
}

void TutorialSequence::PrepareSteps(Ref<TutorialArrow> tutorialArrow) {
    for (const auto& step : _steps) {
        Listen(step->OnEnd, [this] { OnStepEnd(); });
        step->SetTutorialArrow(tutorialArrow);
    }
}

void TutorialSequence::Play() {
    // As after a step, so that a sequence without any ends too.
    if (!std::exchange(_isPlay, true)) OnStepEnd();
}

bool TutorialSequence::TryStartNextStep() {
    _currentTutorialStep = nullptr;
    // The index starts at -1, so with two steps the calls give 0, 1 and then 2, which returns
    // false.
    if (++_currentIndexStep >= std::ssize(_steps)) return false;
    _currentTutorialStep = _steps[static_cast<std::size_t>(_currentIndexStep)].get();
    ProxyAnalytics::SendTutorialStep(_name, _currentIndexStep, _currentTutorialStep->Name());
    // A step may end inside Start and re-enter this method, so nothing after this call may rely on
    // the current step.
    _currentTutorialStep->Start();
    return true;
}

void TutorialSequence::OnStepEnd() {
    if (!TryStartNextStep()) OnSequenceEnd.Raise();
}

void TutorialSequence::Update(float /*delta*/) {
    if (_currentTutorialStep) _currentTutorialStep->Update();
}

void TutorialSequence::OnDestroy() {
    for (const auto& step : _steps) step->OnDestroy();
}

}  // namespace game
