#pragma once

#include <map>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/progression/tutorial/TutorialHandUI.h"

namespace game {

class Player;
class TutorialArrow;
class TutorialSequence;
struct TutorialState;

/// Plays the sequences that are still to be learnt, one at a time, as their conditions allow.
class TutorialController : public Singleton<TutorialController> {
public:
    void Describe(Fields& fields) override;

    void Init(Player& player);

    /// A second hand of one type is a logged error.
    void AddHand(TutorialHandUI& hand);
    void RemoveHand(TutorialHandType type) { _hands.erase(type); }
    void UpdateHandVisibility(TutorialHandType type, bool isActive);

private:
    void PrepareSteps();
    bool CanPrepareSequence(TutorialSequence& tutorialSequence);
    bool IsRecorded(const TutorialSequence& tutorialSequence) const;

    void ReactOnTutorialEvent() { TryPlayTutorialSequence(); }
    void TryPlayTutorialSequence();
    void FinishTutorialSequence();
    bool TryForceCompleteTutorialSequence(TutorialSequence& tutorialSequence);
    void CompleteTutorialSequence(TutorialSequence& tutorialSequence, bool isForce);

    Ref<TutorialArrow> _tutorialArrow;  ///< May be missing.
    std::vector<Ref<TutorialSequence>> _sequences;
    Ref<TutorialSequence> _currentTutorialSequence;
    TutorialState* _tutorialState = nullptr;
    std::vector<Ref<TutorialSequence>> _preparedSequences;
    std::map<TutorialHandType, Ref<TutorialHandUI>> _hands;
};

}  // namespace game
