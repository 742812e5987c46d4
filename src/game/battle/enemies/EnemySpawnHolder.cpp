/*
 * Tracks the strength step a slot has reached and tells whether the slot may spawn. Init catches
 * up with the conditions at once, then again on each condition update.
 */
#include "game/battle/enemies/EnemySpawnHolder.h"

#include <stdexcept>

#include "game/conditions/ConditionManager.h"
#include "game/framework/IGetUnlocked.h"

namespace game {

void CurrentEnemySpawnLogic::Init(std::span<const EnemySpawnData> datas) {
    _datas = datas;
    _updates = ConditionManager::OnConditionUpdated().Subscribe([this] { TryUnlockData(); });
    TryUnlockData();
}

void CurrentEnemySpawnLogic::TryUnlockData() {
    // Several steps can pass in one call, but an unmet one ends the climb: with the first and
    // third met and the second not, the index stays at 0.
    while (_currentIndex + 1 < std::ssize(_datas) &&
           ConditionExtensions::IsSafeReady(_datas[_currentIndex + 1].UnlockConditionData)) {
        ++_currentIndex;
    }
}

void EnemySpawnHolder::Init(Ref<IGetUnlocked> getUnlocked) {
    _getUnlocked = getUnlocked;
    _currentEnemySpawnLogic.Init(Data.SpawnDatas);
}

bool EnemySpawnHolder::CanStartSpawn() const {
    return _getUnlocked->GetIsUnlocked() && HasCurrentSpawnData();
}

const EnemySpawnData& EnemySpawnHolder::CurrentSpawnData() const {
    if (!HasCurrentSpawnData()) throw std::logic_error("The enemy slot has no current step");
    return *_currentEnemySpawnLogic.CurrentSpawnData();
}

}  // namespace game
