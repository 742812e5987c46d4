#pragma once

#include <string>
#include <vector>

#include "game/progression/tutorial/TutorialArrow.h"
#include "game/progression/tutorial/TutorialHandUI.h"

namespace game {

class GoToTarget;

/// One thing that a sequence asks of the player. It is no component: its sequence makes every call.
class TutorialStep : public Described, public Tracked {
public:
    void Describe(Fields& fields) override;

    const std::string& Name() const { return _name; }

    /// Without one the step points at nothing.
    void SetTutorialArrow(Ref<TutorialArrow> tutorialArrow) { _tutorialArrow = tutorialArrow; }

    virtual void Start();
    virtual void Update() {}
    virtual void End();
    virtual void OnDestroy() {}

    void UpdateShowObjects(bool isActive) const;

    Event<> OnEnd;

protected:
    static void UpdateTutorialHand(TutorialHandType type, bool isActive);

    /// Only the first call counts.
    void EndOnce();

    Ref<GoToTarget> _goToTarget;
    bool _isWaitEnd = false;  ///< The step has ended.

private:
    std::string _name;
    TutorialArrowType _tutorialArrowType = TutorialArrowType::None;
    TutorialArrowRange _tutorialArrowRange = TutorialArrowRange::None;
    std::vector<Ref<Object>> _showObjects;
    Ref<TutorialArrow> _tutorialArrow;
};

}  // namespace game
