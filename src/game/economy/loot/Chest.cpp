/*
 * Plays the opening of a chest as one timed routine: lid up, wait, scatter the rewards, wait, lid
 * down, wait, hide. The base class starts it through `GiveReward` and learns through
 * `OnRewardGiven` that the items are out. With the default waits of 0.5, 2 and 1, the object hides
 * about 3.5 scaled seconds after the start.
 */
#include "game/economy/loot/Chest.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/economy/pickups/KillRewardManager.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {
namespace {

constexpr std::string_view OpenFlag = "Open";
constexpr float DefaultEffectSeconds = 3;

}  // namespace

REGISTER_KIND(Chest);

void Chest::Describe(Fields& fields) {
    LootContainer::Describe(fields);
    fields.Add("_rewards", _rewards);
    fields.Add("_delaySpawnReward", _delaySpawnReward);
    fields.Add("_delayToStartCloseAfterOpen", _delayToStartCloseAfterOpen);
    fields.Add("_delayDestroyAfterClose", _delayDestroyAfterClose);
    fields.Add("_spawnPositionItem", _spawnPositionItem);
    fields.Require("_animator", _animator);
    fields.Add("_effectDeath", _effectDeath);
    fields.Add("_effectOpen", _effectOpen);
}

Routine Chest::OpenAndScatter() {
    _animator->SetBool(OpenFlag, true);
    SpawnEffect(_effectOpen);
    co_await Seconds(_delaySpawnReward);

    SpawnReward(Position());
    OnRewardGiven();
    co_await Seconds(_delayToStartCloseAfterOpen);

    _animator->SetBool(OpenFlag, false);
    co_await Seconds(_delayDestroyAfterClose);

    SpawnEffect(_effectDeath);
    // The object is hidden and not destroyed, so that a respawn can show it again.
    Owner().SetActive(false);
}

void Chest::SpawnReward(Vec3 ground) const {
    for (const ItemInstance& item : _rewards) {
        // An entry that fails the check, such as one with a count of zero, is skipped alone; the
        // rest still drop.
        if (!RewardExtensions::Validate(item, /*canZero=*/false)) continue;
        KillRewardManager::Scatter(item, Facade::Settings().ChestItemsPerRewardCount, SpawnLootDummy().Position(),
                                   ground, TeleportDestinationType::Base);
    }
}

void Chest::SpawnEffect(Template<> effect) const {
    if (!effect) return;
    Object& spawned = effect.Instantiate(Position() + Vec3(0, 1, 0));
    const ParticleEmitter* particles = spawned.Get<ParticleEmitter>();
    // The spawned effect lives as long as its particles say, or 3 seconds when it has no emitter.
    spawned.Destroy(particles ? particles->Duration() : DefaultEffectSeconds);
}

}  // namespace game
