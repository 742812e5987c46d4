/*
 * Reads a trigger's two names from content; only the trigger's own name is required.
 */
#include "game/battle/equipment/TriggerAnimationData.h"

#include "engine/content/Fields.h"

namespace game {

void TriggerAnimationData::Describe(Fields& fields) {
    fields.Require("TriggerName", TriggerName);
    fields.Add("StateName", StateName);
}

}  // namespace game
