/*
 * Each frame drives two separate timers: one for leaders, kept by the leader logic, and one for
 * abilities, kept here. When the ability timer runs out, one ready ability is drawn by weight and
 * passed to the cannon, to a brain that can take a buff, or to a random brain for a big clone.
 * Both timers work on the same list of brains, which Init builds once from the sides in the game
 * controller. Until Init has run, Update does nothing.
 */
#include "game/battle/enemies/EnemyBrainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/enemies/EnemySpawner.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestsController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(EnemyBrainController);

void EnemyBrainController::Describe(Fields& fields) {
    fields.Add("_cooldawnUseAbility", _cooldawnUseAbility);
    fields.Add("_spawnCloneLeadersData", _spawnCloneLeadersData);
    fields.Add("_activateConditions", _activateConditions);
    fields.Add("_abilityDatas", _abilityDatas);
}

void EnemyBrainController::Init() {
    _conditionSubscriber.Init(_activateConditions, {}, {});
    // The first ability waits a full cooldown too, 10 seconds by default.
    _timeToTryUseAbility = _cooldawnUseAbility;
    for (const auto& data : _abilityDatas) {
        if (data) _abilities.emplace_back(data);
    }
    CreateBrains();
    // Must follow CreateBrains: the leader logic keeps a span over `_brains`, and adding a brain
    // later could move the vector's storage and leave that span dangling.
    _spawnCloneLeaderLogic.Init(_spawnCloneLeadersData, _brains);
    // A quest that its save had already won is gone by now, and its type with it.
    const QuestsController& quests = QuestsController::Instance();
    _isOff = quests.IsBossQuestType() || quests.WasQuestCompleted;
    _isInit = true;
}

void EnemyBrainController::CreateBrains() {
    for (const EnemySideData& sideData : GameController::Instance().EnemyDatas()) {
        const CloneSide side = sideData.EnemySpawner->CloneSide();
        // One brain per side: a second spawner of the same side is logged and skipped.
        if (std::ranges::count(_brains, side, &EnemyBrain::CloneSide) > 0) {
            Log::Error("EnemyBrainController: move one EnemySpawner with CloneSide {}", NameOf(side));
        } else {
            _brains.emplace_back(side, sideData);
        }
    }
}

void EnemyBrainController::Update(float delta) {
    if (!_isInit || _isOff) return;
    _spawnCloneLeaderLogic.DoUpdate(delta);
    // While the conditions are unmet the countdown stands still and buffs are not updated, but
    // leaders have had their turn above.
    if (!IsAvailable()) return;
    for (EnemyBrain& brain : _brains) brain.UpdateBuff();
    _timeToTryUseAbility -= delta;
    if (_timeToTryUseAbility > 0) return;
    // Reset before the try, so a try that finds nothing ready still costs a whole cooldown.
    _timeToTryUseAbility = _cooldawnUseAbility;
    TryUseRandomAbility();
}

void EnemyBrainController::TryUseRandomAbility() {
    std::vector<const EnemyAbility*> candidates;
    for (const EnemyAbility& ability : _abilities) {
        if (ability.IsReady()) candidates.push_back(&ability);
    }
    const auto* chosen = Helper::GetRandomByWeight(candidates);
    // The brains are checked here because FireCannon and the clone branch dereference their pick
    // without a test of their own.
    if (!chosen || _brains.empty()) return;

    const EnemyAbilityData& data = *(*chosen)->Data;
    if (data.Type() == EnemyAbilityDataType::Cannon) {
        FireCannon();
    } else if (data.Type() == EnemyAbilityDataType::Buff) {
        GiveBuff(dynamic_cast<const BuffEnemyAbilityData&>(data).BuffAsset);
    } else if (data.Type() == EnemyAbilityDataType::Clone) {
        Helper::Random(_brains)->SpawnBigClone(dynamic_cast<const BigCloneEnemyAbilityData&>(data));
    }
}

void EnemyBrainController::GiveBuff(const CloneBuffAsset* asset) {
    if (!asset) {
        Log::Error("EnemyBrainController: List _abilityDatas has buffAbility with null BuffAsset");
        return;
    }
    std::vector<EnemyBrain*> unbuffed;
    for (EnemyBrain& brain : _brains) {
        if (brain.CanAddBuff()) unbuffed.push_back(&brain);
    }
    // With every side unable to take a buff the pick is null, and the turn passes without effect.
    if (EnemyBrain* const* chosen = Helper::Random(unbuffed)) (*chosen)->AddBuff(*asset);
}

void EnemyBrainController::FireCannon() const {
    const auto fighters = [](const EnemyBrain& brain) {
        return CloneController::Instance().GetCount(brain.CloneSide(), CloneTargetType::Clone);
    };
    // min_element returns the first smallest, so walking backwards yields the last one: counts of
    // 4, 2 and 2 choose the third side.
    const auto weakest = std::ranges::min_element(_brains.rbegin(), _brains.rend(), {}, fighters);
    CannonShotController::Instance().Play(weakest->CloneSide(), Facade::Settings().EnemyShowCannonDamage);
}

}  // namespace game
