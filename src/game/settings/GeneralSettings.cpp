/*
 * Registers the fields of the game's main settings asset and answers the lookups made on its
 * lists. The Describe methods pair each member with a string key. The lookups are linear searches
 * by side or by item id in which the first match wins, so a later duplicate has no effect. A miss
 * gives a neutral value, and the searches for colours, money factors and clone data also log an
 * error. Only the money lookup reads anything outside the asset: the player's coin count in the
 * saved state.
 */
#include "game/settings/GeneralSettings.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/analytics/AnalyticsSettingsAsset.h"
#include "game/base/level/BaseLevelAsset.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/inventory/ItemExtensions.h"
#include "game/economy/rewards/RewardData.h"
#include "game/progression/wheel/FortuneWheelSettings.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(GeneralSettings);

void NameColorData::Describe(Fields& fields) {
    // The side is the key that GetNameColor searches by, so an entry left at None is found only by
    // asking for None.
    fields.Require("Side", Side);
    fields.Add("Color", Color);
}

void SideAndFactorData::Describe(Fields& fields) {
    // GetSideMoney searches by this side, and a factor left at its initial 0 makes the side's
    // money 0.
    fields.Require("Side", Side);
    fields.Add("Factor", Factor);
}

void GeneralSettings::Describe(Fields& fields) {
    fields.Add("IsAdditionalDebugging", IsAdditionalDebugging);
    // The links to other assets are registered with Require, here and for the coin and the gem
    // below. Facade follows the first two without a null test of its own.
    fields.Require("AdsSettings", AdsSettings);
    fields.Require("AnalyticsSettings", AnalyticsSettings);
    fields.Require("BaseLevelAsset", BaseLevelAsset);
    fields.Require("FortuneWheelSettings", FortuneWheelSettings);
    fields.Add("StartItems", StartItems);
    fields.Add("DefaultPickUpGroundPosY", DefaultPickUpGroundPosY);
    fields.Add("BaseLevelConditionPrefixText", BaseLevelConditionPrefixText);
    fields.Add("MiniQuestCompletedConditionPrefixText", MiniQuestCompletedConditionPrefixText);
    fields.Add("QuestCompletedConditionPrefixText", QuestCompletedConditionPrefixText);
    fields.Add("GeneralMiniQuestAdsRewardMultiplier", GeneralMiniQuestAdsRewardMultiplier);
    fields.Add("WithBPMiniQuestAdsRewardMultiplier", WithBPMiniQuestAdsRewardMultiplier);
    fields.Add("ShowFinishMatchWindowDelay", ShowFinishMatchWindowDelay);
    fields.Add("AttackSpeedMultiplierName", AttackSpeedMultiplierName);
    fields.Add("MoveSpeedMultiplierName", MoveSpeedMultiplierName);
    fields.Add("ShowPassiveIncomeInterval", ShowPassiveIncomeInterval);
    fields.Add("AddPassiveIncomeInterval", AddPassiveIncomeInterval);
    fields.Add("MaxPlayerCloneCount", MaxPlayerCloneCount);
    fields.Add("MaxMiningCloneCount", MaxMiningCloneCount);
    fields.Add("CloneDistanceTolerance", CloneDistanceTolerance);
    fields.Add("NearEnemyDistanceTolerance", NearEnemyDistanceTolerance);
    fields.Add("CloneTriggerAnimationDatas", CloneTriggerAnimationDatas);
    fields.Add("MiningItemsPerRewardCount", MiningItemsPerRewardCount);
    fields.Add("ChestItemsPerRewardCount", ChestItemsPerRewardCount);
    fields.Add("PickUpItemMovementData", PickUpItemMovementData);
    fields.Add("DefaultPlayerName", DefaultPlayerName);
    fields.Add("NameColorDatas", NameColorDatas);
    fields.Add("NameIconCloneLeader", NameIconCloneLeader);
    fields.Add("OfflineMatchDurationTime", OfflineMatchDurationTime);
    fields.Add("PlayerTeleportTime", PlayerTeleportTime);
    fields.Require("CoinAsset", CoinAsset);
    fields.Require("GemAsset", GemAsset);
    fields.Add("DieTime", DieTime);
    fields.Add("ScoreboardMoneyFactors", ScoreboardMoneyFactors);
    fields.Add("DroneDieTime", DroneDieTime);
    fields.Add("DroneTriggerAnimationDatas", DroneTriggerAnimationDatas);
    fields.Add("TurretTriggerAnimationDatas", TurretTriggerAnimationDatas);
    fields.Add("PetTriggerAnimationDatas", PetTriggerAnimationDatas);
    fields.Add("RegenPostfix", RegenPostfix);
    fields.Add("PlayerDamageMultiplier", PlayerDamageMultiplier);
    fields.Add("PlayerHpMultiplier", PlayerHpMultiplier);
    fields.Add("BossDieTime", BossDieTime);
    fields.Add("HideBossHealthBarDelay", HideBossHealthBarDelay);
    fields.Add("StartDissolveBossDelay", StartDissolveBossDelay);
    fields.Add("DissolveBossTime", DissolveBossTime);
    fields.Add("ChangeBossTimeDelay", ChangeBossTimeDelay);
    fields.Add("FirstBossSpawnDelay", FirstBossSpawnDelay);
    fields.Add("CoinsPerHp", CoinsPerHp);
    fields.Add("MiniQuestRewardWindowDelay", MiniQuestRewardWindowDelay);
    fields.Add("BossTriggerAnimationDatas", BossTriggerAnimationDatas);
    fields.Add("EnemyShowCannonDamage", EnemyShowCannonDamage);
    fields.Add("StagesScaleTime", StagesScaleTime);
    fields.Add("StagesTweenType", StagesTweenType);
    fields.Add("PrivacyPolicyUrl", PrivacyPolicyUrl);
    // The key shares the member's spelling, so correcting one means deciding about the other as
    // well.
    fields.Add("BallonsItemAssets", BallonsItemAssets);
    fields.Add("MaxBalloonCapacity", MaxBalloonCapacity);
    fields.Add("ItemToCloneDatas", ItemToCloneDatas);
    fields.Add("KillClonesRewardDatas", KillClonesRewardDatas);
    fields.Add("ShowPremiumButtonPercent", ShowPremiumButtonPercent);
    fields.Add("ShowPremiumButtonPercentDelta", ShowPremiumButtonPercentDelta);
    fields.Add("PremiumButtonReloadTime", PremiumButtonReloadTime);
    fields.Add("ShowPremiumButtonTime", ShowPremiumButtonTime);
    fields.Add("ButtonClickScaleUpObjectData", ButtonClickScaleUpObjectData);
    fields.Add("IdleAnimName", IdleAnimName);
    fields.Add("RunAnimName", RunAnimName);
    fields.Add("DieAnimName", DieAnimName);
    fields.Add("KillRewardCenterPosition", KillRewardCenterPosition);
    fields.Add("KillRewardSpawnAngle", KillRewardSpawnAngle);
    fields.Add("StartAutoCollectItemsCount", StartAutoCollectItemsCount);
    fields.Add("DefaultTrapArmorData", DefaultTrapArmorData);
}

Colour GeneralSettings::GetNameColor(CloneSide side) const {
    // An empty list takes the same path as a side with no entry: the error is logged and the
    // default colour returned.
    const auto found = std::ranges::find(NameColorDatas, side, &NameColorData::Side);
    if (found != NameColorDatas.end()) return found->Color;
    Log::Error("not found colorNameData. Side = {}", NameOf(side));
    return {};
}

// Multiplies the player's coin count by the factor listed for the side and rounds down. With 25
// coins and a factor of 0.5 the product is 12.5 and the result 12. A side without a factor gets 0,
// with a logged error.
double GeneralSettings::GetSideMoney(CloneSide side) const {
    const double coins = Facade::State().StatisticState.CoinsCount;
    // The player's own count is returned before the search, so it is neither scaled nor rounded,
    // and a factor listed for the player would not be read.
    if (side == CloneSide::Player) return coins;
    const auto found = std::ranges::find(ScoreboardMoneyFactors, side, &SideAndFactorData::Side);
    if (found != ScoreboardMoneyFactors.end()) return std::floor(coins * found->Factor);
    Log::Error("Not found ScoreboardMoneyFactors for side = {}", NameOf(side));
    return 0;
}

int GeneralSettings::GetMaxCloneCount(CloneTargetType cloneTargetType) const {
    // The target type is a set of flags, so a value that combines MiningObject with others still
    // gets the mining limit. With the initial values that is 4, against 10 for a target without
    // the flag.
    return HasFlags(cloneTargetType, CloneTargetType::MiningObject) ? MaxMiningCloneCount : MaxPlayerCloneCount;
}

bool GeneralSettings::IsBalloonAsset(std::string_view itemId) const {
    // Matching goes by item id. A miss is an ordinary answer here, so this method logs no error
    // for it.
    return ItemExtensions::TryFind(BallonsItemAssets, itemId) != nullptr;
}

// The result points into ItemToCloneDatas, so it holds only while that list is neither changed nor
// destroyed. Callers must test it for null.
const ItemToCloneData* GeneralSettings::GetItemCloneToData(std::string_view id) const {
    // The null test comes first, so an entry without an item is passed over before its id is read.
    const auto found = std::ranges::find_if(
        ItemToCloneDatas, [&](const ItemToCloneData& data) { return data.ItemAsset && data.ItemAsset->Id == id; });
    if (found != ItemToCloneDatas.end()) return &*found;
    Log::Error("Not found ItemToCloneData with asset = {}", id);
    return nullptr;
}

// An item without clone data counts as priority 0, which the caller can't tell from an entry whose
// priority is 0. The search behind it logs its error on such a miss, so this is not a silent way
// to test whether an item makes a clone.
int GeneralSettings::GetItemToCloneDataPriority(std::string_view id) const {
    const ItemToCloneData* data = GetItemCloneToData(id);
    return data ? data->Priority : 0;
}

}  // namespace game
