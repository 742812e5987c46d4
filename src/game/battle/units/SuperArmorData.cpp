/*
 * Exposes the two trap-armour settings to content under the names of their members.
 */
#include "game/battle/units/SuperArmorData.h"

#include "engine/content/Fields.h"

namespace game {

void SuperArmorData::Describe(Fields& fields) {
    fields.Add("HitsTillSuperarmor", HitsTillSuperarmor);
    fields.Add("SuperarmorDuration", SuperarmorDuration);
}

}  // namespace game
