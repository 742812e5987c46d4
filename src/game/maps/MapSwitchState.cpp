/*
 * Describes the last map scene as a single optional field.
 */
#include "game/maps/MapSwitchState.h"

#include "engine/content/Fields.h"

namespace game {

void MapSwitchState::Describe(Fields& fields) {
    fields.Add("CurrentScene", CurrentScene);
}

}  // namespace game
