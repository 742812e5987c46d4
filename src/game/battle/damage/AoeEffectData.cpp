/*
 * Adds the delay and repeat settings to those of the base effect, which are described first.
 */
#include "game/battle/damage/AoeEffectData.h"

#include "engine/content/Fields.h"

namespace game {

void AoeEffectData::Describe(Fields& fields) {
    CustomEffectData::Describe(fields);
    fields.Add("Delay", Delay);
    fields.Add("RepeatTime", RepeatTime);
    fields.Add("RepeatCount", RepeatCount);
}

}  // namespace game
