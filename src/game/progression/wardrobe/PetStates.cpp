/*
 * Lists the saved fields of the pet collection: each pet's progress and ownership, and the id of
 * the current one.
 */
#include "game/progression/wardrobe/PetStates.h"

#include "engine/content/Fields.h"

namespace game {

void PetState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("GetForRVCount", GetForRVCount);
    fields.Add("IsAvailable", IsAvailable);
}

void PetStates::Describe(Fields& fields) {
    fields.Add("States", States);
    fields.Add("CurrentPet", CurrentPet);
}

}  // namespace game
