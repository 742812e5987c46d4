/*
 * Lists both group strings by name as fields of the saved state.
 */
#include "game/ads/ABState.h"

#include "engine/content/Fields.h"

namespace game {

void ABState::Describe(Fields& fields) {
    fields.Add("KeywordABGroup", KeywordABGroup);
    fields.Add("KeywordADGroup", KeywordADGroup);
}

}  // namespace game
