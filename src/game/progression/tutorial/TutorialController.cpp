/*
 * Chooses which tutorial sequence plays, records the finished ones in the save, and shows or hides
 * pointing hands by type. Init sorts out the sequences still to be learnt; tutorial events and
 * condition updates then prompt a search for one that can start. One sequence runs at a time, and
 * its end leads straight to the next search. The saved list of names is what keeps a learnt
 * sequence from being prepared again.
 */
#include "game/progression/tutorial/TutorialController.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/battle/player/Player.h"
#include "game/conditions/ConditionManager.h"
#include "game/progression/tutorial/TutorialEventController.h"
#include "game/progression/tutorial/TutorialSequence.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(TutorialController);

void TutorialController::Describe(Fields& fields) {
    fields.Add("_tutorialArrow", _tutorialArrow);
    fields.Add("_sequences", _sequences);
    // An empty list skips the check, so a controller without sequences is allowed.
    if (!_sequences.empty()) fields.CheckFilled("_sequences", _sequences);
}

// The order matters. PrepareSteps reads the saved state and hands the arrow to the steps, so both
// come first. The events are subscribed to after it, so a condition update during preparation
// cannot start a sequence from a half-built list. The last call starts whatever can already play.
void TutorialController::Init(Player& player) {
    _tutorialState = &Facade::State().TutorialState;
    if (_tutorialArrow) _tutorialArrow->Init(&player.Owner());
    PrepareSteps();
    Listen(TutorialEventController::OnTutorialEvent(), [this] { ReactOnTutorialEvent(); });
    Listen(ConditionManager::OnConditionUpdated(), [this] { TryPlayTutorialSequence(); });
    TryPlayTutorialSequence();
}

void TutorialController::PrepareSteps() {
    for (const Ref<TutorialSequence>& sequence : _sequences) {
        // Runs for recorded sequences too, before the test below asks whether a sequence can be
        // force-completed.
        sequence->InitSteps();
        if (!CanPrepareSequence(*sequence)) continue;
        sequence->PrepareSteps(_tutorialArrow);
        Listen(sequence->OnSequenceEnd, [this] { FinishTutorialSequence(); });
        _preparedSequences.push_back(sequence);
    }
}

// More than a test: a sequence that can be force-completed is recorded as done here. The recorded
// check comes first, so one already learnt is not completed and reported again.
bool TutorialController::CanPrepareSequence(TutorialSequence& tutorialSequence) {
    return !IsRecorded(tutorialSequence) && !TryForceCompleteTutorialSequence(tutorialSequence);
}

bool TutorialController::IsRecorded(const TutorialSequence& tutorialSequence) const {
    return std::ranges::count(_tutorialState->CompletedTutorialSequenceNames, tutorialSequence.Name()) > 0;
}

void TutorialController::TryPlayTutorialSequence() {
    if (_currentTutorialSequence) return;
    // The first match in list order wins. A sequence that could now be force-completed is passed
    // over, but stays in the list.
    const auto next = std::ranges::find_if(_preparedSequences, [](const Ref<TutorialSequence>& sequence) {
        return sequence && sequence->CanPlay() && !sequence->CanForceComplete();
    });
    if (next == _preparedSequences.end()) return;
    // Set before Play, so that a search prompted from within Play stops at the guard above, and an
    // end raised there finds its sequence.
    _currentTutorialSequence = *next;
    _currentTutorialSequence->Play();
}

// The current sequence is cleared only after completion. Completion updates the conditions, which
// can prompt another search; the guard in TryPlayTutorialSequence holds that off until the
// finished sequence has left the prepared list.
void TutorialController::FinishTutorialSequence() {
    if (!_currentTutorialSequence) return;
    CompleteTutorialSequence(*_currentTutorialSequence, /*isForce=*/false);
    _currentTutorialSequence = nullptr;
    TryPlayTutorialSequence();
}

bool TutorialController::TryForceCompleteTutorialSequence(TutorialSequence& tutorialSequence) {
    if (!tutorialSequence.CanForceComplete()) return false;
    CompleteTutorialSequence(tutorialSequence, /*isForce=*/true);
    return true;
}

void TutorialController::CompleteTutorialSequence(TutorialSequence& tutorialSequence, bool isForce) {
    // Keeps each name in the save once, and updates the conditions only when the list has grown.
    // The analytics event below is sent either way.
    if (!IsRecorded(tutorialSequence)) {
        _tutorialState->CompletedTutorialSequenceNames.push_back(tutorialSequence.Name());
        ConditionManager::UpdateCondition();
    }
    ProxyAnalytics::SendTutorialCompleted(tutorialSequence.Name(), isForce);
    // Compares by identity, not by name, so another sequence of the same name would remain.
    std::erase_if(_preparedSequences,
                  [&](const Ref<TutorialSequence>& prepared) { return prepared.Get() == &tutorialSequence; });
}

void TutorialController::AddHand(TutorialHandUI& hand) {
    // emplace does not overwrite, so the first hand of a type keeps its place and a later one is
    // only logged.
    if (!_hands.emplace(hand.Type(), &hand).second) {
        Log::Error("contains tutorial hand with type = {}", NameOf(hand.Type()));
    }
}

void TutorialController::UpdateHandVisibility(TutorialHandType type, bool isActive) {
    const auto found = _hands.find(type);
    // No hand of this type is registered, so the request is dropped and not remembered.
    if (found == _hands.end()) return;
    if (isActive) {
        found->second->Show();
    } else {
        found->second->Hide();
    }
}

}  // namespace game
