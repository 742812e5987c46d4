#pragma once

#include <string>
#include <vector>

#include "game/battle/equipment/Equipment.h"
#include "game/progression/quests/QuestAsset.h"

namespace game {

class Boss;
class CustomEffect;

/// One boss of a stage.
struct BossQuestData {
    void Describe(Fields& fields);

    std::string Name;
    float MaxHp = 0;
    Template<Boss> Prefab;
    Vec3 SpawnPosition;
    Quat SpawnRotation;
    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
    Template<CustomEffect> SpawnEffect;
    double KillRewardSum = 0;
    int KillItemsPerReward = 0;
    int DamageItemsPerReward = 0;  ///< The pieces in which a hit is paid.
};

/// The bosses that appear together, and share a bar.
struct BossQuestStageData {
    void Describe(Fields& fields);

    float MaxHp() const;

    std::string Name;
    std::vector<BossQuestData> BossQuestDatas;
};

struct BossQuestAsset : QuestAsset {
    void Describe(Fields& fields) override;
    game::QuestType QuestType() const override { return game::QuestType::Boss; }

    /// Null for an index that it does not have.
    const BossQuestStageData* FindStage(int index) const;

    std::vector<BossQuestStageData> BossQuestStageDatas;
};

}  // namespace game
