/*
 * Rewards are written here as settings text, loaded by a small application and given through
 * RewardManager, with the coins held as the measure. The fixture builds the settings, starts the
 * application, loads the inventory and enters the scene, in that order. The last tests leave the
 * rewards and check how a piece moves and how an amount is split into pieces.
 */
#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "support/GameContent.h"

namespace game {

namespace {

// The text has no braces around it, so the same string can stand as a list entry or be put inside
// the braces of another reward, as ByChance does.
std::string Coins(double count) {
    return fmt::format("GiveItemsRewardData: {{ _giveItems: [{{ ItemAsset: ItemAssets/Coin, Count: {} }}] }}", count);
}

std::string ByChance(float chance, const std::string& reward) {
    return fmt::format("RandomRewardData: {{ _chance: {}, _rewardData: {{ {} }} }}", chance, reward);
}

class Rewards : public testing::Test {
protected:
    /// Starts the application, with the rewards as designers write them.
    const std::vector<Reward>& Load(const std::vector<std::string>& rewards) {
        // The indentation is part of the YAML: the key and its entries must line up with the
        // settings that SmallGameContent puts around them.
        std::string settings = "  KillClonesRewardDatas:\n";
        for (const std::string& reward : rewards) settings += "    - " + reward + "\n";
        test::Files content = test::SmallGameContent(settings);
        content["scenes/Main.yaml"] = "- { name: Piece, position: [0, 1, 0], PickUpItemMovement: {} }";
        _app.emplace(content);
        InventoryManager::Load();
        ChangeScene();
        // The reference points into the loaded settings, so it is good only as long as this
        // application runs. A second Load in one test would replace it.
        return Facade::Settings().KillClonesRewardDatas;
    }

    void ChangeScene() {
        World::Current().LoadScene("Main");
        _app->Step();
    }

    static double Held() { return InventoryManager::GetItemCount("Coin"); }

    std::optional<test::TestApp> _app;
};

TEST_F(Rewards, TheMultiplierReachesAWrappedRewardForOneGivingOnly) {
    // The first two rewards have no data and add nothing. The third gives 2.5 × 3 = 7.5, cut to 7,
    // and then 2.5 without a multiplier, cut to 2. The sum is 9; a multiplier that stuck would
    // make it 14.
    const auto& rewards = Load({"RandomRewardData", "PickUpItemRewardData", ByChance(1, Coins(2.5))});
    RewardManager::TryGiveReward(rewards, ContextRewardData{.RewardMultiplier = 3});
    EXPECT_EQ(Held(), 7);
    RewardManager::TryGiveReward(rewards);
    EXPECT_EQ(Held(), 9);

    EXPECT_FALSE(rewards[0]->CanGet());
    EXPECT_EQ(RewardExtensions::GetText(rewards[0], ", "), "");
    EXPECT_EQ(RewardExtensions::TryGetAdsAnalytics(rewards[2]).itemId, "Coin");
    const Reward both = RewardExtensions::CreateGiveItemsRewardData(
        std::vector<ItemInstance>{{Facade::Settings().CoinAsset, 5}, {Facade::Settings().GemAsset, 1}});
    EXPECT_EQ(RewardExtensions::GetText(both, " + "), R"(5<sprite name="coin"> + 1<sprite name="gem">)");
}

TEST_F(Rewards, AChanceIsDrawnAtEachGiving) {
    const auto& rewards = Load({ByChance(0.25f, Coins(1))});
    // 400 givings at 0.25 make 100 on average with a deviation of about 9, so the margin of 30 is
    // rarely missed. A chance drawn once for all givings would end at 0 or 400.
    for (int giving = 0; giving < 400; ++giving) RewardManager::TryGiveReward(rewards);
    EXPECT_NEAR(Held(), 100, 30);
}

TEST_F(Rewards, BalloonsComeAllAtOnceWhileThereIsRoomForOne) {
    const Reward balloons =
        Load({"GiveBalloonRewardData: { _itemInstance: { ItemAsset: ItemAssets/Balloon, Count: 1.5 } }"}).front();
    RewardManager::TryGiveReward(balloons);
    // Room is asked for before a giving, not for the whole amount. After the first giving there is
    // still some, and after the second there is none.
    EXPECT_TRUE(balloons->CanGet());
    RewardManager::TryGiveReward(balloons);
    EXPECT_EQ(InventoryManager::GetCurrentPlayerBalloonsCount(), 4);
    EXPECT_FALSE(balloons->CanGet());
}

TEST_F(Rewards, AnUpgradeFollowsItsConditionsInLaterScenes) {
    const auto& rewards = Load({"UpgradeRewardData: { _rewardData: { Default: { " + Coins(1) +
                                " }, Datas: [{ UnlockConditionData: { ReachedGemCountConditionData: { _count: 5 } }, "
                                "New: { " +
                                Coins(100) + " } }] } }"});
    RewardManager::TryGiveReward(rewards);
    EXPECT_EQ(Held(), 1);

    // The scene changes before the gems arrive, so the condition has to be followed beyond the
    // scene in which the reward was first given. Five gems then switch it from 1 coin to 100.
    ChangeScene();
    InventoryManager::AddToItem("Gem", 5);
    RewardManager::TryGiveReward(rewards);
    EXPECT_EQ(Held(), 101);
}

TEST_F(Rewards, APieceHopsBouncesAndHomesInOnAMovingPoint) {
    Load({Coins(1)});
    auto& piece = test::TestApp::Find<PickUpItemMovement>("Piece");
    piece.MoveInParabola({4, 1, 0}, 2, 1, {});
    // This is the middle of a hop of one second from (0, 1, 0) to (4, 1, 0): x is halfway at 2,
    // and y is at its peak, 1 + 2 = 3.
    _app->Step(31);
    EXPECT_NEAR(glm::distance(piece.Position(), Vec3(2, 3, 0)), 0, 1e-3);

    piece.LaunchRandom({});
    _app->Step(62);
    // The first landing is not the end. The bounce still to come carries the piece on by a quarter
    // of that distance, hence the factor 1.25.
    const Vec3 firstLanding = Flat(piece.Position());
    EXPECT_TRUE(piece.IsMoving());
    _app->Step(17);
    EXPECT_FALSE(piece.IsMoving());
    EXPECT_NEAR(glm::distance(piece.Position(), firstLanding * 1.25f), 0, 0.01);

    // Cut short, the hop has no bounce.
    Object& point = Object::Create("Point");
    int arrivals = 0;
    piece.LaunchRandom({});
    piece.MoveToCollector(point, [&] { ++arrivals; });
    _app->Step(15);
    // The point moves while the piece is under way. Ending exactly on it shows that the target is
    // followed and not read once at the start.
    point.SetPosition({9, 0, 9});
    _app->Run(1.5);
    EXPECT_EQ(piece.Position(), point.Position());
    EXPECT_EQ(arrivals, 1);
}

TEST(PickUpSplit, ThePiecesAddUpToTheAmount) {
    struct Case {
        double amount;
        int pieces;
        std::vector<double> expected;
    };
    // Each piece takes the share rounded up until the amount runs out: 10 in 3 has a share of 4,
    // so 4, 4 and 2 remain. Small amounts make fewer pieces than asked for, and zero pieces or a
    // negative amount make none. The last case has pieces too large for a 32-bit integer.
    const Case cases[] = {{10, 3, {4, 4, 2}}, {9, 3, {3, 3, 3}}, {2, 3, {1, 1}}, {5, 4, {2, 2, 1}},
                          {7, 1, {7}},        {7, 0, {}},        {-7, 2, {}},    {1e10 + 1, 2, {5e9 + 1, 5e9}}};
    for (const Case& split : cases) {
        EXPECT_EQ(PickUpItemFactory::GetRewardInItems(split.amount, split.pieces), split.expected)
            << split.amount << " in " << split.pieces;
    }
}

}  // namespace

}  // namespace game
