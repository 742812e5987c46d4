/*
 * Describes the fields that the kinds of buff share; a kind such as CloneBuffAsset calls this
 * first and then adds its own. Id is the one field that is required.
 */
#include "game/battle/buffs/BuffAsset.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

void BuffAsset::Describe(Fields& fields) {
    fields.Require("Id", Id);
    fields.Add("DisplayName", DisplayName);
    fields.Add("IsAlways", IsAlways);
    fields.Add("Duration", Duration);
    fields.Add("DontUseWithSameType", DontUseWithSameType);
    fields.Add("Cost", Cost);
    fields.Add("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Add("StartCost", StartCost);
    fields.Add("Icon", Icon);
    fields.Add("_additionalText", _additionalText);
    fields.Add("AnalyticsValue", AnalyticsValue);
    // The value is tested as it stands at this call, so this must follow the Add of Duration. 0
    // passes.
    fields.Check("Duration", Duration >= 0, "must not be below 0");
}

}  // namespace game
