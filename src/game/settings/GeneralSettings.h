/*
 * Holds the tuning values of the game in one asset, together with the lookups that need more than
 * reading a member. Each member carries its initial value here and gets its key in Describe, so a
 * new setting has to be added in both places. Small records pair a side with a colour or a factor,
 * and the lookups search lists of them. Other code reaches the asset through Facade::Settings() as
 * a const reference, so it reads the values without changing them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Colour.h"
#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/equipment/TriggerAnimationData.h"
#include "game/battle/units/CloneSide.h"
#include "game/battle/units/CloneTargetType.h"
#include "game/battle/units/SuperArmorData.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/pickups/PickUpItemMovementData.h"
#include "game/ui/widgets/ScaleUpObjectData.h"

namespace game {

// Declaring the name is enough here, because a shared_ptr may be declared for an incomplete type.
// Code that looks inside a reward must include its header.
class RewardData;
// These assets are held by pointer only, so the header doesn't need their definitions.
struct AdsSettingsAsset;
struct AnalyticsSettingsAsset;
struct BaseLevelAsset;
struct FortuneWheelSettings;

// One entry of NameColorDatas, found by its side in GetNameColor.
struct NameColorData {
    void Describe(Fields& fields);

    CloneSide Side = CloneSide::None;
    Colour Color;
};

// One entry of ScoreboardMoneyFactors: the share of the player's coins that is shown for a side. A
// factor of 0.5 shows half of them, rounded down.
struct SideAndFactorData {
    void Describe(Fields& fields);

    CloneSide Side = CloneSide::None;
    float Factor = 0;
};

/// The tuning of the whole game. Times are seconds.
struct GeneralSettings : Asset {
    void Describe(Fields& fields) override;

    /// White, with a logged error, for a side that has no colour.
    Colour GetNameColor(CloneSide side) const;

    /// The money that the scoreboard shows for a side: for an enemy, a share of what the player has earned.
    double GetSideMoney(CloneSide side) const;
    // Chooses between the two clone limits by the MiningObject flag alone.
    int GetMaxCloneCount(CloneTargetType cloneTargetType) const;
    // True if an item with this id is in BallonsItemAssets.
    bool IsBalloonAsset(std::string_view itemId) const;

    /// Null, with a logged error, for an item that makes no clone.
    const ItemToCloneData* GetItemCloneToData(std::string_view id) const;
    // Returns 0 where GetItemCloneToData finds nothing, after the error that it logs.
    int GetItemToCloneDataPriority(std::string_view id) const;

    bool IsAdditionalDebugging = false;
    const AdsSettingsAsset* AdsSettings = nullptr;
    const AnalyticsSettingsAsset* AnalyticsSettings = nullptr;
    // The member has the same name as its type and hides it within the struct, so the type is
    // written with its namespace. The same goes for the wheel settings and the pick-up movement
    // data.
    const game::BaseLevelAsset* BaseLevelAsset = nullptr;
    const game::FortuneWheelSettings* FortuneWheelSettings = nullptr;
    std::vector<ItemInstance> StartItems;
    float DefaultPickUpGroundPosY = 0;
    // The space at the end is part of the text, unlike in the two prefixes below, and is easily
    // lost in an edit.
    std::string BaseLevelConditionPrefixText = "Level ";
    std::string MiniQuestCompletedConditionPrefixText = "Next Arena";
    std::string QuestCompletedConditionPrefixText = "Next Arena";
    int GeneralMiniQuestAdsRewardMultiplier = 3;
    int WithBPMiniQuestAdsRewardMultiplier = 2;  ///< While the battle pass can still gain levels.
    float ShowFinishMatchWindowDelay = 1;
    std::string AttackSpeedMultiplierName = "attackSpeedMultiplier";
    // The text is not formed from the member's name, as the one above is, so a search for one
    // doesn't lead to the other.
    std::string MoveSpeedMultiplierName = "runMultiplier";
    float ShowPassiveIncomeInterval = 10;
    float AddPassiveIncomeInterval = 1;
    // Applies to each target type that lacks the MiningObject flag.
    int MaxPlayerCloneCount = 10;
    int MaxMiningCloneCount = 4;
    float CloneDistanceTolerance = 0.9f;
    float NearEnemyDistanceTolerance = 0.2f;
    std::vector<TriggerAnimationData> CloneTriggerAnimationDatas;
    int MiningItemsPerRewardCount = 3;
    int ChestItemsPerRewardCount = 3;
    game::PickUpItemMovementData PickUpItemMovementData;
    std::string DefaultPlayerName = "Player";
    std::vector<NameColorData> NameColorDatas;
    std::string NameIconCloneLeader = "crown";
    // Compared with the seconds since the saved match's last time. At 300 a match expires once
    // five full minutes have passed, the 300th second included.
    int OfflineMatchDurationTime = 300;
    float PlayerTeleportTime = 1;
    const ItemAsset* CoinAsset = nullptr;
    const ItemAsset* GemAsset = nullptr;
    float DieTime = 2;
    // Needs an entry for each side on the scoreboard other than the player, or GetSideMoney shows
    // 0 for it and logs an error.
    std::vector<SideAndFactorData> ScoreboardMoneyFactors;
    float DroneDieTime = 1;
    std::vector<TriggerAnimationData> DroneTriggerAnimationDatas;
    std::vector<TriggerAnimationData> TurretTriggerAnimationDatas;
    std::vector<TriggerAnimationData> PetTriggerAnimationDatas;
    std::string RegenPostfix = " Regen/s";
    float PlayerDamageMultiplier = 1.5f;
    float PlayerHpMultiplier = 1.5f;
    float BossDieTime = 4;
    float HideBossHealthBarDelay = 1;
    float StartDissolveBossDelay = 0.5f;
    float DissolveBossTime = 1;
    float ChangeBossTimeDelay = 1;
    float FirstBossSpawnDelay = 3;
    float CoinsPerHp = 1;
    float MiniQuestRewardWindowDelay = 2;
    std::vector<TriggerAnimationData> BossTriggerAnimationDatas;
    float EnemyShowCannonDamage = 999;
    float StagesScaleTime = 5;
    Ease StagesTweenType = Ease::OutElastic;
    std::string PrivacyPolicyUrl;
    std::vector<const ItemAsset*> BallonsItemAssets;
    int MaxBalloonCapacity = 3;
    // GetItemCloneToData hands out pointers to these elements, so the list must not grow or shrink
    // while one is in use.
    std::vector<ItemToCloneData> ItemToCloneDatas;
    std::vector<std::shared_ptr<RewardData>> KillClonesRewardDatas;  ///< Given at each kill by the player's side.
    std::vector<float> ShowPremiumButtonPercent;
    float ShowPremiumButtonPercentDelta = 1;
    float PremiumButtonReloadTime = 30;
    float ShowPremiumButtonTime = 10;
    ScaleUpObjectData ButtonClickScaleUpObjectData;
    std::string IdleAnimName = "Idle";
    std::string RunAnimName = "Run";
    std::string DieAnimName = "Die";
    Vec3 KillRewardCenterPosition;
    float KillRewardSpawnAngle = 180;
    int StartAutoCollectItemsCount = 50;
    SuperArmorData DefaultTrapArmorData;
};

}  // namespace game
