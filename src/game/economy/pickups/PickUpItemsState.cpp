/*
 * Lists the fields of the pick-up save state: a collection of entries, each an id with its flag.
 */
#include "game/economy/pickups/PickUpItemsState.h"

#include "engine/content/Fields.h"

namespace game {

void PickUpItemState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("IsCollected", IsCollected);
}

void PickUpItemsState::Describe(Fields& fields) {
    fields.Add("PickUpItemStates", PickUpItemStates);
}

}  // namespace game
