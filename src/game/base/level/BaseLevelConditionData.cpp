/*
 * Compares the controller's current base level with a required one, so level 3 fails a requirement
 * of 4, while levels 4 and 5 both meet it.
 */
#include "game/base/level/BaseLevelConditionData.h"

#include <fmt/format.h>

#include "game/base/level/BaseLevelController.h"

namespace game {

REGISTER_KIND(BaseLevelConditionData);

void BaseLevelConditionData::Describe(Fields& fields) {
    fields.Add("Level", Level);
}

bool BaseLevelConditionData::IsReady() const {
    return BaseLevelController::Instance().GetLevel() >= Level;
}

std::string BaseLevelConditionData::GetTextCondition() const {
    return fmt::format("Unlock at level {}", Level);
}

}  // namespace game
