/*
 * Plays the battle's offers that pay for a watched video: chests, buffs, the last coins for a
 * building, and rewards drawn by weight or forced by a condition. Each test puts a small template
 * or quest into a Battlefield, brings an offer up and checks what is shown; where a video is
 * watched, WatchWhile plays it and the player's items or buffs are compared. Time runs on behind
 * the video, so a reward has to survive the disappearance of its own button. Lifetimes, cooldowns
 * and skipped seconds are matched to each other, so changing one means working out the others
 * again.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/ads/offers/AdsBuffButtonController.h"
#include "game/ads/offers/AdsChestController.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/battle/Battlefield.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/player/Player.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "game/startup/LoadingManager.h"

namespace game {
namespace {

using test::Battlefield;

// Each path starts at the offer's root, since the Pop/Press below it is the same for all four.
const std::string ChestButton = "ChestOffer(Clone)/Pop/Press";
const std::string BuffButton = "BuffOffer(Clone)/Pop/Press";
const std::string RewardButton = "RewardOffer(Clone)/Pop/Press";
const std::string WorldButton = "VideoOffer/Pop/Press";

Player& ThePlayer() {
    return GameController::Instance().Player();
}

double Coins() {
    return InventoryManager::GetItemCount("Coin");
}

/// Watches the button's video while the game runs on behind it, as it does once the focus has come back.
void WatchWhile(Battlefield& game, const std::string& button, double seconds, const Action& meanwhile = {}) {
    game.Tap(button);
    game.Step();
    // The video has paused the game by now. Resuming only after that frame lets the offer's
    // lifetime run out behind the video.
    LoadingManager::ResumeGame();
    if (meanwhile) meanwhile();
    game.Skip(seconds);
    game.Tap("RewardedAd/Close");
    game.Skip(0.6);
}

// Both chests share the tiers, while the lifetime of 3 and the cooldown of 8 seconds are set for
// the gem chest only.
Battlefield::Setup WithChests(const std::string& tiers) {
    return {.content = {{"templates/offers/Chests.yaml", R"(
AdsChestController:
  { _gemChestDummy: ., _gemChestPrefab: templates/offers/GemChest, _lifeTimeGemChest: 3, _cooldawnGemChest: 8,
    _passiveIncomeChestDummy: ., _passiveIncomeChestPrefab: templates/offers/IncomeChest,
    _gemChestRewardDatas: )" + tiers +
                                                             ", _passiveIncomeChestRewardDatas: " + tiers + " }"}}};
}

TEST(AdChests, PayTheLastOfTheLeadingTiersEvenIfTheyHideDuringTheVideoAndThenCoolDown) {
    Battlefield game(
        WithChests(R"([{ Condition: DummyConditionData, Value: 2 }, { Condition: DummyConditionData, Value: 4 },
      { Condition: { TotalTimeInGameConditionData: { _time: 9999 } }, Value: 8 }, { Condition: DummyConditionData, Value: 16 }])"));
    const double gems = InventoryManager::GetItemCount("Gem");
    const ItemInstance gem{.ItemAsset = Facade::Settings().GemAsset, .Count = 1};
    AdsChestController::Instance().TryShowGemChest(gem);
    game.Skip(0.6);
    WatchWhile(game, ChestButton, 6);
    // Tiers count from the front until one fails: 2 and 4 hold, the one asking for 9999 seconds
    // does not, so 4 is paid and the 16 behind it is not reached.
    EXPECT_EQ(InventoryManager::GetItemCount("Gem"), gems + 4);

    // About 7 seconds after the first showing, this falls into the cooldown. Five more reach 12,
    // past the 3 + 8 = 11 seconds of lifetime and cooldown, so the next call shows the chest. Had
    // this call shown it, a new cooldown would block that one.
    AdsChestController::Instance().TryShowGemChest(gem);
    game.Skip(5);
    EXPECT_FALSE(game.IsShown("GemChest(Clone)/Pop"));
    AdsChestController::Instance().TryShowGemChest(gem);
    EXPECT_TRUE(game.IsShown("GemChest(Clone)/Pop"));
}

TEST(AdChests, WithoutATierOnlyTheGemChestCoolsDown) {
    Battlefield game(WithChests("[{ Condition: { ReachedGemCountConditionData: { _count: 1000 } }, Value: 2 }]"));
    const auto offerBoth = [] {
        AdsChestController::Instance().TryShowGemChest({.ItemAsset = Facade::Settings().GemAsset, .Count = 1});
        AdsChestController::Instance().TryShowPassiveIncomeChest(*Facade::Settings().CoinAsset);
    };
    // No tier holds yet, so the gem chest merely uses up its turn and starts to cool down. No time
    // passes before the second round, so that cooldown keeps it away although the tier holds by
    // then.
    offerBoth();
    EXPECT_FALSE(game.IsShown("IncomeChest(Clone)/Pop"));
    InventoryManager::AddToItem("Gem", 1000);
    offerBoth();
    EXPECT_FALSE(game.IsShown("GemChest(Clone)/Pop"));
    EXPECT_TRUE(game.IsShown("IncomeChest(Clone)/Pop"));
}

Battlefield::Setup WithBuff() {
    return {.quest = "AdsBuffButtonDatas: { Datas: [{}, BuffAsset: Might] }",
            .content = {{"Might.yaml", "PlayerBuffAsset: { Id: Might, Duration: 60 }"}}};
}

TEST(BuffOffer, ComesAtDeathIsProlongedByAnotherAndPaysAfterItHasRunOut) {
    Battlefield game(WithBuff());
    EXPECT_FALSE(game.IsShown(BuffButton));
    game.Kill(*ThePlayer().Data());
    game.Skip(8);
    game.Kill(*ThePlayer().Data());
    // This is 30 seconds after the first death but 22 after the second, which has started the
    // offer's time afresh. What is left of it is meant to run out during the 6 seconds of video.
    game.Skip(22);
    WatchWhile(game, BuffButton, 6);
    EXPECT_TRUE(BuffController::Instance().HasBuffById("Might"));
    EXPECT_FALSE(game.IsShown(BuffButton));
}

TEST(BuffOffer, GoesWithoutACooldownWhenItsKindIsTakenElsewhere) {
    Battlefield game(WithBuff());
    AdsBuffButtonController::Instance().ShowButton();
    game.Skip(0.6);
    ASSERT_TRUE(game.IsShown(BuffButton));
    // Taking the buff elsewhere removes the offer. As it was not used up, it may come back as soon
    // as the buff has ended.
    BuffController::Instance().AddBuff(*Content::Load<BuffAsset>("Might"));
    game.Skip(0.6);
    EXPECT_FALSE(game.IsShown(BuffButton));

    BuffController::Instance().EndAllPlayerBuffs();
    AdsBuffButtonController::Instance().ShowButton();
    game.Skip(0.6);
    EXPECT_TRUE(game.IsShown(BuffButton));
}

TEST(BuildingPlaceOffer, ComesOnlyForTheLastCoinsAndPaysAfterThePlayerHasLeft) {
    Battlefield game(
        {.content = {{"templates/offers/BuildingPlace.yaml", "AdsBuildingPlaceController: { _dummyAdsButton: . }"}}});
    const double price = Content::Load<BuildingAsset>("buildings/RecruitCapsule")->Cost.Count;
    // Leaves price - 3 coins whatever the player started with, so the place swallows them all and
    // still lacks 3.
    InventoryManager::AddToItem("Coin", price - 3 - Coins());
    ThePlayer().MoveToPoint(game.Find("RecruitCapsule/Place"));
    ASSERT_TRUE(game.RunUntil([] { return Coins() == 0; }));
    game.Run(1.5);
    EXPECT_FALSE(game.IsShown(WorldButton));

    // One more coin brings the gap down to 2, small enough for the offer. The video pays those 2,
    // and they stay with the player, who has walked off and no longer pays them in.
    InventoryManager::AddToItem("Coin", 1);
    game.Run(2);
    WatchWhile(game, WorldButton, 6, [] { ThePlayer().MoveToPoint(GameController::Instance().PlayerSpawnPoint()); });
    EXPECT_EQ(Coins(), 2);
    EXPECT_FALSE(game.IsShown(WorldButton));
}

TEST(RewardOffer, AForcedOneCutsTheCooldownShortAndIsPaidThoughAnotherHasTakenItsPlace) {
    // The first reward's weight of 999 would win nearly every draw, but its condition is not met,
    // so the plain one of 7 coins is left.
    Battlefield game({.content = {{"templates/offers/RewardButton.yaml", R"(
AdsRewardButtonController:
  _lifeTimeButton: 4
  _cooldown: 5
  _rewards:
    - { _weight: 999, Data: { Condition: { TotalTimeInGameConditionData: { _time: 9999 } } } }
    - Data: { Reward: { GiveItemsRewardData: { _giveItems: [{ ItemAsset: ItemAssets/Coin, Count: 7 }] } } }
  _forceAdsRewardButtonDatas:
    - Condition: { ReachedGemCountConditionData: { _count: 1000 } }
      Reward: { GiveItemsRewardData: { _giveItems: [{ ItemAsset: ItemAssets/Coin, Count: 100 }] } })"}}});
    const double coins = Coins();
    EXPECT_FALSE(game.IsShown(RewardButton));
    InventoryManager::AddToItem("Gem", 1000);
    game.Skip(0.6);
    // The forced offer lasts 4 seconds and another may follow after 5 more, at 9, so a different
    // one is up before this video of 10 seconds ends. The payment must still be the forced 100,
    // not 7.
    WatchWhile(game, RewardButton, 10);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(game.IsShown(RewardButton));

    // Longer than the cooldown of 5, so the ordinary offer is up again: 100 + 7 = 107.
    game.Skip(5.5);
    WatchWhile(game, RewardButton, 6);
    EXPECT_EQ(Coins(), coins + 107);
}

}  // namespace
}  // namespace game
