/*
 * Describes the tutorial's save state as one field, the list of completed names.
 */
#include "game/progression/tutorial/TutorialState.h"

#include "engine/content/Fields.h"

namespace game {

void TutorialState::Describe(Fields& fields) {
    fields.Add("CompletedTutorialSequenceNames", CompletedTutorialSequenceNames);
}

}  // namespace game
