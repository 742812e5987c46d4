/*
 * Lists the pop figures as fields under their own names, whereas ScaleUpObject lists its copy
 * under different ones.
 */
#include "game/ui/widgets/ScaleUpObjectData.h"

#include "engine/content/Fields.h"

namespace game {

void ScaleUpObjectData::Describe(Fields& fields) {
    fields.Add("TimeScaleUp", TimeScaleUp);
    fields.Add("FromScaleUp", FromScaleUp);
    fields.Add("ToScaleUp", ToScaleUp);
    fields.Add("EaseCurve", EaseCurve);
}

}  // namespace game
