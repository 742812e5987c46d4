/*
 * Describes the stages of a boss quest and the bosses in each, and looks stages up by index. The
 * checks ask for at least one stage, at least one boss in each, and hit points above 0, which
 * together keep a stage's MaxHp fit to divide by.
 */
#include "game/progression/quests/BossQuestAsset.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/bosses/Boss.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/scene/CustomEffect.h"

namespace game {

REGISTER_KIND(BossQuestAsset);

void BossQuestData::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Require("MaxHp", MaxHp);
    fields.Require("Prefab", Prefab);
    fields.Add("SpawnPosition", SpawnPosition);
    fields.Add("SpawnRotation", SpawnRotation);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.Add("SpawnEffect", SpawnEffect);
    fields.Add("KillRewardSum", KillRewardSum);
    fields.Add("KillItemsPerReward", KillItemsPerReward);
    fields.Add("DamageItemsPerReward", DamageItemsPerReward);
    fields.Check("MaxHp", MaxHp > 0, "must be above 0");
}

void BossQuestStageData::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("BossQuestDatas", BossQuestDatas);
    fields.Check("BossQuestDatas", !BossQuestDatas.empty(), "needs at least one entry");
}

// Summed on each call, as the bosses of a stage share one bar: 300 and 200 give 500.
float BossQuestStageData::MaxHp() const {
    float sum = 0;
    for (const BossQuestData& boss : BossQuestDatas) sum += boss.MaxHp;
    return sum;
}

void BossQuestAsset::Describe(Fields& fields) {
    QuestAsset::Describe(fields);
    fields.Add("BossQuestStageDatas", BossQuestStageDatas);
    fields.Check("BossQuestStageDatas", !BossQuestStageDatas.empty(), "needs at least one entry");
}

// With 3 stages, 0 to 2 are found and 3 gives null, which is how a quest past its last stage is
// recognised. The pointer leads into the vector, so it holds only while that is left unchanged.
const BossQuestStageData* BossQuestAsset::FindStage(int index) const {
    return index >= 0 && index < std::ssize(BossQuestStageDatas) ? &BossQuestStageDatas[index] : nullptr;
}

}  // namespace game
