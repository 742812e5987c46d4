/*
 * Names the fields of one container's record and of the collection that holds the records.
 */
#include "game/economy/loot/LootContainersState.h"

#include "engine/content/Fields.h"

namespace game {

void LootContainerState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("IsOpened", IsOpened);
}

void LootContainersState::Describe(Fields& fields) {
    fields.Add("States", States);
}

}  // namespace game
