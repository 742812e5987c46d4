#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/conditions/ConditionData.h"
#include "game/progression/tutorial/TutorialStep.h"

namespace game {

/// One lesson. Only its end is saved, so one that is interrupted begins again in the next scene.
class TutorialSequence : public Component {
public:
    void Describe(Fields& fields) override;

    /// The name that is saved, not its object's.
    const std::string& Name() const { return _name; }

    bool CanPlay() const { return !_isPlay && ConditionExtensions::IsSafeReady(_startConditionData); }

    /// Whether the player has outgrown the lesson.
    bool CanForceComplete() const;

    void InitSteps();
    void PrepareSteps(Ref<TutorialArrow> tutorialArrow);
    void Play();

    Event<> OnSequenceEnd;

private:
    static Condition MakeDummyCondition();

    void Update(float delta) override;
    void OnDestroy() override;

    bool TryStartNextStep();
    void OnStepEnd();

    std::string _name;
    std::vector<std::shared_ptr<TutorialStep>> _steps;
    Condition _startConditionData = MakeDummyCondition();
    Condition _forceEndConditionData = MakeDummyCondition();  ///< The default is met: give another, or null for none.
    bool _isPlay = false;
    int _currentIndexStep = -1;
    TutorialStep* _currentTutorialStep = nullptr;
};

}  // namespace game
