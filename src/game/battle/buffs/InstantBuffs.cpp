/*
 * Runs the effects of the one-shot buffs: a full heal, a cannon shot and a reward. Each acts
 * wholly inside Activate and keeps nothing to undo.
 */
#include "game/battle/buffs/InstantBuffs.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/player/Player.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/DamageViewUI.h"

namespace game {

REGISTER_KIND(AidKitBuffAsset);
REGISTER_KIND(ShotCannonBuffAsset);
REGISTER_KIND(GiveRewardBuffAsset);

void AidKitBuff::Activate() {
    const Player& player = GameController::Instance().Player();
    Health& health = player.Data()->Health();
    // The check comes before the heal, so a dead player is not revived here and a robot's hit
    // points are left alone.
    if (BuffController::Instance().HasRobotBuff() || health.IsDie()) return;

    // Measured before the respawn, which would make the difference zero. Fractions are dropped:
    // 99.4 of 100 gives 0, so the popup says "Max" instead of a number, while 60 of 100 shows 40.
    const float heal = std::trunc(health.MaxHp() - health.CurrentHp());
    health.RespawnWithMaxHp();
    const Vec3 point = player.ShowHealPoint()->Position();
    if (heal >= 1) {
        DamageViewUI::Instance().ShowDamage(point, heal, /*isDamage=*/false);
    } else {
        DamageViewUI::Instance().ShowDamage(point, "Max", /*isDamage=*/false);
    }
}

void ShotCannonBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("Damage", Damage);
}

void ShotCannonBuff::Activate() {
    CannonShotController::Instance().Play(CloneSide::Player, Asset().Damage);
}

void GiveRewardBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("RewardDatas", RewardDatas);
}

void GiveRewardBuff::Activate() {
    RewardManager::TryGiveReward(Asset().RewardDatas);
}

}  // namespace game
