/*
 * These tests drive a whole running game to follow coin pieces from the kill that drops them, over
 * their hop and their flight to a collector, into the inventory. The fixture puts enemies, pieces
 * and single templates into the world, lets game time pass with Skip or Step, and then reads the
 * result from the inventory, the pieces still lying and the labels over the player. Amounts are
 * counted as a gain over the coins held when the fixture was built. Time has to pass between an
 * act and its check, because pieces hop, fly and expire over many steps.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/damage/DamageRule.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/player/Player.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/EnemyPickUpItemsManager.h"
#include "game/economy/pickups/KillRewardManager.h"
#include "game/economy/pickups/PickUpCollectorData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/maps/MapSwitchManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/PickUpCounter.h"
#include "support/TestGame.h"

namespace game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// On the base's road, out of everyone's reach.
const Vec3 FarAway{0, 0, -42};

// The shipped settings are used with each _chance set to 1, so that drops made by chance are
// certain and piece counts can be compared exactly. The dot of the pattern stops at the line's
// end, so the lines that follow stay as they were. The three templates are the shipped coin with
// only the named fields changed.
test::Files Content() {
    const std::string settings = "resources/GeneralSettings.yaml";
    return {
        {settings, std::regex_replace(test::TestGame::Shipped(settings), std::regex("_chance: .*"), "_chance: 1")},
        {"Brief.yaml",
         "{ template: templates/pickups/Coin, AbstractPickUpItem: { _data: { HasLifeTime: true, LifeTime: 1 } } }"},
        {"Eager.yaml", "{ template: templates/pickups/Coin, AbstractPickUpItem: { _data: { PickUpDelay: 0 } } }"},
        {"OneOff.yaml", R"(
template: templates/pickups/Coin
AbstractPickUpItem:
  _data:
    IsInitManually: true
    IsNeedSave: true
    SaveId: purse
    RewardData: { GiveItemsRewardData: { _giveItems: [{ ItemAsset: ItemAssets/Coin, Count: 7 }] } }
)"},
    };
}

class PickUps : public testing::Test {
protected:
    // The player is asked for anew at each call, because Relaunch and LoadScene replace the world
    // that an earlier reference belonged to.
    static Player& ThePlayer() { return GameController::Instance().Player(); }
    static ItemInstance Coins(double count) { return {Facade::Settings().CoinAsset, count}; }
    static std::vector<AbstractPickUpItem*> Lying() { return World::Current().FindAll<AbstractPickUpItem>(); }
    double Gained() const { return InventoryManager::GetItemCount("Coin") - _startCoins; }

    // The drop point is passed for both positions. The coins are split over the pieces, so
    // Drop(30, 4, place) leaves 8, 8, 8 and 6.
    static void Drop(double coins, int pieces, Vec3 place) {
        KillRewardManager::AddKillReward(KillRewardManager::CreateKillRewardData({Coins(coins)}, pieces), place, place);
    }

    // Each piece is offered a reward of 1 coin here. OneOff brings its own RewardData and is worth
    // 7 all the same, which the sums of the last test rely on.
    static AbstractPickUpItem& Put(std::string_view path, Vec3 place) {
        AbstractPickUpItem& item = Template<AbstractPickUpItem>::Load(path).Instantiate(place);
        item.TryInit(RewardExtensions::CreateGiveItemsRewardData(Coins(1)), TeleportDestinationType::Base);
        return item;
    }

    /// It is worth 10 coins in 3 pieces.
    static std::shared_ptr<UnitAIData> SpawnEnemy(Vec3 place) {
        ConstantSpawnCloneData recipe;
        recipe.Prefab = Template<Clone>::Load("templates/clones/Fighter");
        recipe.Armor = Template<Armor>::Load("templates/armours/Recruit");
        recipe.CloneSide = CloneSide::Enemy1;
        recipe.TeleportDestinationType = TeleportDestinationType::Arena;
        recipe.SpawnPoint = Object::Create("SpawnPoint");
        recipe.SpawnPoint->SetPosition(place);
        recipe.MaxHp = 10;
        recipe.KillRewardSum = 10;
        recipe.ItemsPerReward = 3;
        return CloneFactory::CreateClone(recipe).AIData();
    }

    /// What the pieces in the world hold, oldest first.
    static std::vector<std::string> Contents() {
        // Only the first item of each reward is listed, which is enough because a piece holds one
        // kind of item. An empty reward would make at(0) throw and fail the test.
        std::vector<std::string> contents;
        for (const AbstractPickUpItem* piece : Lying()) {
            contents.push_back(RewardExtensions::GetItems(piece->RewardData()).at(0).ToString());
        }
        return contents;
    }

    // The labels are looked up from the counter's owner downwards, so other texts on the screen
    // don't count. A world without a counter makes at(0) throw.
    static std::vector<std::string> Labels() {
        std::vector<std::string> texts;
        for (const Label* label : World::Current().FindAll<PickUpCounter>().at(0)->Owner().GetAllInChildren<Label>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }

    test::TestGame _game{{.content = Content()}};
    // This must stay below _game: members are initialised in the order of their declaration, and
    // the inventory can be asked only once the game runs. The value is kept over a Relaunch, so
    // Gained goes on counting from the first start.
    double _startCoins = InventoryManager::GetItemCount("Coin");
};

TEST_F(PickUps, OnlyThePlayersSideIsPaidForKillsAndForHitsOnABoss) {
    const auto victim = SpawnEnemy({0, 0, 5});
    // An enemy is hit by another enemy, and then an enemy is credited with boss damage. Neither
    // may leave a piece.
    DamageManager::Damage(victim, SpawnEnemy({}), 99, {});
    KillRewardManager::TryGiveRewardOnBossDamage(victim.get(), 99, *victim, 1);
    EXPECT_THAT(Contents(), IsEmpty());

    // The damage is worth 7.9 coins, which is cut to 7 and comes as one piece. The kill after it
    // adds 10 coins as 4, 4 and 2, and a gem that the chance of 1 makes certain.
    KillRewardManager::TryGiveRewardOnBossDamage(ThePlayer().Data().get(), 7.9f / Facade::Settings().CoinsPerHp,
                                                 *victim, 1);
    DamageManager::Damage(ThePlayer().Data(), victim, 99, {});
    EXPECT_THAT(Contents(), ElementsAre("7 Coin", "4 Coin", "4 Coin", "2 Coin", "1 Gem"));

    _game.Skip(1);
    for (const AbstractPickUpItem* piece : Lying()) EXPECT_EQ(piece->Position().y, 0);
    // The search starts at z 20, beyond the victim at z 5, so a piece thrown outward would be the
    // nearest one and fail the check.
    EXPECT_LE(EnemyPickUpItemsManager::TryGetNearestItem({0, 0, 20})->Position().z, 5) << "Coins fall inward";

    SpawnEnemy({});
    // Damage of 15 is more than the 10 hit points of the new enemy. A kill by a rule on the
    // player's side pays like his own: 4 more pieces beside the 5 that lie there.
    AllDamageOnArenaRule().Damage({.FromSide = CloneSide::Player, .Damage = 15, .ExceptSide = CloneSide::Player});
    EXPECT_THAT(Lying(), SizeIs(9));
}

TEST_F(PickUps, WhatIsGainedShowsOneNumberOverThePlayer) {
    const Reward ten = RewardExtensions::CreateGiveItemsRewardData(Coins(10));
    // Without a context there is no player to show the gain over, so the coins are given silently.
    RewardManager::TryGiveReward(ten);
    EXPECT_THAT(Labels(), IsEmpty());
    RewardManager::TryGiveReward(ten, ContextRewardData{.Player = ThePlayer(), .RewardMultiplier = 3});
    EXPECT_THAT(Labels(), ElementsAre("+30"));
    // The pause lets the first number go. The next gain then starts a new one, +4 and not +34,
    // while the total is 10 + 30 + 4 = 44.
    _game.Skip(2);

    Drop(4, 1, ThePlayer().Position());
    ASSERT_TRUE(_game.RunUntil([] { return Lying().empty(); }, 2));
    EXPECT_EQ(Gained(), 44);
    EXPECT_THAT(Labels(), ElementsAre("+4"));
}

TEST_F(PickUps, APieceThatGetsItsCollectorInMidHopStartsWhenItLands) {
    AbstractPickUpItem& piece = Put("Eager", ThePlayer().Position());
    // The hop takes one second. At 0.8 the piece already has its collector but has not set off to
    // it, and the further 1.5 seconds cover the landing and the flight.
    piece.Movement().MoveInParabola(piece.Position() + Axis::Right, 1, 1, {});
    _game.Skip(0.8);
    EXPECT_TRUE(piece.HasCollector());
    EXPECT_FALSE(piece.AlwaysPickUp());
    _game.Skip(1.5);
    EXPECT_EQ(Gained(), 1);
}

TEST_F(PickUps, APieceStaysWhenItsCollectorDiesOnTheWayAndABriefOneExpires) {
    const auto thief = SpawnEnemy({});
    // Both pieces are held by Ref, which turns false once its object is gone. A plain reference to
    // the brief one would dangle after its second of life.
    const Ref<AbstractPickUpItem> piece = Put("Eager", {1, 0, 0});
    const Ref<AbstractPickUpItem> brief = Put("Brief", FarAway);
    piece->SetCollector(thief->PickUpCollectorData());
    _game.Step(3);
    ASSERT_TRUE(piece->AlwaysPickUp());
    thief->Health().Damage(nullptr, 99);
    _game.Skip(1.5);

    EXPECT_FALSE(brief);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->AlwaysPickUp());
    // The search from FarAway would find the brief piece first if it were still listed. Finding
    // the other one also shows that a piece let go by its collector can be found again.
    EXPECT_EQ(EnemyPickUpItemsManager::TryGetNearestItem(FarAway), piece.Get());
}

TEST_F(PickUps, ThePieceThatMakesTooManySendsThemAllToThePlayer) {
    const int most = Facade::Settings().StartAutoCollectItemsCount;
    // One piece fewer than the limit, each worth 1 coin, stays where it is. The single piece
    // dropped later reaches the limit and takes the others along.
    Drop(most - 1, most - 1, FarAway);
    _game.Skip(1.5);
    EXPECT_EQ(Gained(), 0);
    Drop(1, 1, FarAway);
    _game.Skip(1.5);
    EXPECT_EQ(Gained(), most);
}

TEST_F(PickUps, CoinsLeftOnTheGroundAreGrantedOnceAtTheNextStart) {
    Drop(100, 1, FarAway);
    // Only the piece of 100 exists at this point, so front() is sure to be it. The drops below
    // have to come after this line.
    Lying().front()->SetCollector(SpawnEnemy({})->PickUpCollectorData());
    Drop(5, 1, ThePlayer().Position());
    Drop(30, 4, FarAway);
    Put("OneOff", ThePlayer().Position());
    _game.Skip(2);
    // The player has collected 5 and the 7 of OneOff. The 30 coins still lie far off in 4 pieces,
    // and the 100 went to the enemy.
    ASSERT_EQ(Gained(), 12);
    ASSERT_THAT(Lying(), SizeIs(4));

    _game.Relaunch();
    EXPECT_EQ(Gained(), 42) << "What the enemy took stays lost";
    // OneOff was saved as taken under its SaveId, so a second copy has to vanish without giving
    // its 7 coins again.
    Put("OneOff", ThePlayer().Position());
    _game.Step();
    EXPECT_THAT(Lying(), IsEmpty());

    Drop(8, 2, FarAway);
    // A change of map grants what is left lying just as a new start does: 42 + 8 = 50.
    MapSwitchManager::LoadScene(MapSwitchManager::MapSwitchName());
    _game.Step(2);
    EXPECT_EQ(Gained(), 50);
}

}  // namespace

}  // namespace game
