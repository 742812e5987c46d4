/*
 * Derives the base level from the asset's unlock data and hands the unlock logic a callback that
 * updates the conditions.
 */
#include "game/base/level/BaseLevelController.h"

#include "game/base/level/BaseLevelAsset.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(BaseLevelAsset);
REGISTER_KIND(BaseLevelController);

void BaseLevelController::Init() {
    _unlockLogic.Init(Facade::Settings().BaseLevelAsset->LevelData(), [] { ConditionManager::UpdateCondition(); });
}

int BaseLevelController::GetLevel() {
    // CurrentData is read only after initialisation, whoever asks first.
    if (!_unlockLogic.IsInit()) Init();
    return _unlockLogic.CurrentData();
}

}  // namespace game
