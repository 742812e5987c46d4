/*
 * Lists the saved fields of a skin collection; the player's skins and the base's each have their
 * own SkinStates in the save.
 */
#include "game/progression/wardrobe/SkinStates.h"

#include "engine/content/Fields.h"

namespace game {

void SkinState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("GetForRVCount", GetForRVCount);
    fields.Add("IsAvailable", IsAvailable);
}

void SkinStates::Describe(Fields& fields) {
    fields.Add("CurrentSkin", CurrentSkin);
    fields.Add("States", States);
}

}  // namespace game
