/*
 * Checks the item counts and the player's balloon stack kept by InventoryManager, on a small game
 * that starts with 10 coins. The fixture creates the app first and then loads the inventory, and
 * the tests work through the manager's static methods on that shared state.
 */
#include <gmock/gmock.h>

#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/settings/AssetsManager.h"
#include "support/GameContent.h"

namespace game {
namespace {

class Inventory : public testing::Test {
protected:
    // Members are initialised before the constructor body runs, so the app and its content exist
    // by the time Load needs them.
    Inventory() { InventoryManager::Load(); }

    test::TestApp _app{test::SmallGameContent("  StartItems: [{ ItemAsset: ItemAssets/Coin, Count: 10 }]")};
};

TEST_F(Inventory, GivesStartItemsOnceAndDropsFractions) {
    // The fixture has loaded once already; a second grant of start items would make the count 23
    // instead of 13.
    InventoryManager::Load();
    std::vector<double> deltas;
    const Subscription changes = InventoryManager::OnInventoryChanged().Subscribe(
        [&](const std::string&, double delta) { deltas.push_back(delta); });

    // Fractions are cut from each amount, not from the sum: 10 + 5 - 2 = 13, whereas 10 + 5.9 -
    // 2.9 would also be 13, so the deltas below tell the two apart.
    InventoryManager::AddToItem("Coin", 5.9);
    InventoryManager::Withdraw("Coin", 2.9);
    EXPECT_EQ(InventoryManager::GetItemCount("Coin"), 13);
    // Asking for 20 yields the 13 that are held; for an item with none the result is nullopt, not
    // zero.
    EXPECT_EQ(InventoryManager::TryGetMaxEnough("Coin", 20), 13);
    EXPECT_EQ(InventoryManager::TryGetMaxEnough("Balloon", 20), std::nullopt);
    EXPECT_THAT(deltas, testing::ElementsAre(5, -2, 0));

    const ItemAsset* coin = AssetsManager::TryGetItemAsset("Coin");
    EXPECT_TRUE(InventoryManager::HasEnough({coin, 13}));
    // A negative price is refused, although 13 is more than -1, and so is an instance without an
    // item.
    EXPECT_FALSE(InventoryManager::HasEnough({coin, -1}));
    EXPECT_FALSE(InventoryManager::HasEnough(ItemInstance()));
}

TEST_F(Inventory, BalloonsStackAndThoseInFlightTakeRoom) {
    int updates = 0;
    const Subscription conditions = ConditionManager::OnConditionUpdated().Subscribe([&] { ++updates; });
    const ItemAsset* balloon = AssetsManager::TryGetItemAsset("Balloon");
    // This asset exists only in the test, so its id can be stored but not found again among the
    // game's assets.
    ItemAsset retired;
    retired.Id = "Retired";
    InventoryManager::AddPlayerBalloonItem(*balloon);
    InventoryManager::AddPlayerBalloonItem(retired);
    EXPECT_TRUE(InventoryManager::CanAddPlayerBalloonsCount());
    // Two balloons leave room for another, but two plus one in flight do not.
    InventoryManager::AddFlightBalloonCount(1);
    EXPECT_FALSE(InventoryManager::CanAddPlayerBalloonsCount());

    // Starts out non-null so that the check for nullptr proves the call has overwritten it.
    const ItemAsset* taken = balloon;
    // The last balloon added comes out first. An id without an asset is still removed and reported
    // as true, with a null pointer and a logged error, so callers must check the pointer as well
    // as the result.
    EXPECT_TRUE(InventoryManager::TryGetAndWithdrawPlayerBalloonItemAsset(taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_THAT(_app.Log().TakeErrors(), testing::ElementsAre("itemAsset is null for Id = Retired"));
    EXPECT_TRUE(InventoryManager::TryGetAndWithdrawPlayerBalloonItemAsset(taken));
    EXPECT_EQ(taken, balloon);
    EXPECT_FALSE(InventoryManager::TryGetAndWithdrawPlayerBalloonItemAsset(taken));
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace game
