/*
 * Plays the fortune wheel and the shop chest through a running game, by taps on named objects and
 * skipped time, and compares the money in the inventory with a forecast. The forecast takes the
 * cost and the prize from the wheel controller, so it has to be made before the spin button is
 * tapped: a spin can change both. The controllers are reached through singletons, so the helpers
 * need a living TestGame. Rare cases are forced by editing lines of the shipped wheel settings or
 * by starting from a prepared save.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/progression/wheel/FortuneWheelController.h"
#include "game/progression/wheel/FortuneWheelSettings.h"
#include "game/save/GameState.h"
#include "game/save/SaveManager.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"
#include "game/ui/windows/UIWindowsController.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::TestGame;
using testing::ElementsAre;
using Purse = std::map<std::string, double>;

Purse Money() {
    return {{"Coin", InventoryManager::GetItemCount("Coin")}, {"Gem", InventoryManager::GetItemCount("Gem")}};
}

FortuneWheelController& Wheel() {
    return FortuneWheelController::Instance();
}

/// The money that there will be once the next spin has been paid for and has paid.
Purse MoneyAfterSpin() {
    Purse money = Money();
    // A missing key starts at zero, so a prize other than coins or gems would add an entry here
    // that Money never returns. The two purses can match only for prizes paid in those two items.
    money[Wheel().SpinCost().Id()] -= Wheel().SpinCost().Count;
    for (const ItemInstance& item : RewardExtensions::GetItems(Wheel().NextReward()->Reward->Reward)) {
        money[item.Id()] += item.Count;
    }
    return money;
}

std::string TextOf(std::string_view tail) {
    return TestGame::Find(tail).GetInChildren<engine::Text>()->GetText();
}

/// The text of the slice that stands upright, under the pointer.
std::string TextUnderPointer() {
    for (const auto& cell : TestGame::Find("Disc/Cells").Children()) {
        // For a unit vector, an upward part above 0.9999 allows a tilt of about 0.8 degrees. A
        // wheel that stops between two slices therefore matches no cell and falls through to the
        // text below.
        if (cell->Up().y > 0.9999f) return cell->GetInChildren<engine::Text>()->GetText();
    }
    return "between slices";
}

void OpenWheel(TestGame& game) {
    Wheel().TryOpenWindow();
    game.Step(2);
}

TEST(FortuneWheel, StopsOnThePrizeThatItPaysAndFollowsTheDropSequence) {
    TestGame game;
    // The three spins cost 1 + 5 + 5 = 11 gems, so the money cannot run out halfway.
    InventoryManager::AddToItem("Gem", 50);
    OpenWheel(game);
    using enum FortuneWheelRewardTierType;
    for (const auto& [tier, cost] : {std::pair{Rare, 1}, {Common, 5}, {Common, 5}}) {
        EXPECT_EQ(Wheel().NextReward()->Tier->Type, tier);
        EXPECT_EQ(Wheel().SpinCost().Count, cost);
        // Both the prize text and the forecast are taken now, because after the spin NextReward
        // may already speak of the following one.
        const std::string prize = Wheel().NextReward()->Reward->AdditionalText;
        const Purse expected = MoneyAfterSpin();

        game.Tap("SpinButton");
        game.Skip(1);
        // One second into the spin, neither a second tap nor the close button may have an effect.
        // A second charge would show up in the money compared below, and a closed wheel could not
        // show its prize at 1 + 5.5 = 6.5 seconds.
        game.Tap("SpinButton");
        game.Tap("WheelWindow/Frame/CloseButton");
        EXPECT_FALSE(TestGame::IsShown("PrizePanel"));
        game.Skip(5.5);
        EXPECT_EQ(TextUnderPointer(), prize);
        EXPECT_EQ(TextOf("PrizeAmount"), prize);
        game.Tap("PrizePanel/Card/ClaimButton");
        game.Step(2);
        EXPECT_EQ(Money(), expected);
    }
    const std::vector<std::string> ids = Facade::State().FortuneWheelState.RewardIds;
    // The set drops repeats, so the wheel must hold eight different ids even after three spins.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 8u);
    game.Tap("WheelWindow/Frame/CloseButton");
    EXPECT_FALSE(TestGame::IsShown("WheelWindow"));

    game.Relaunch();
    // Vectors compare element by element, so the rewards must come back in the same slots and not
    // be dealt anew.
    EXPECT_EQ(Facade::State().FortuneWheelState.RewardIds, ids);
}

TEST(FortuneWheel, APaidSpinPaysOnceWhateverInterruptsIt) {
    // The save starts the wheel from a count below zero and one lone reward id. Opening,
    // forecasting and spinning have to work from there all the same.
    TestGame game({.save = R"({"FortuneWheelState": {"ReceivedRewardCount": -4, "RewardIds": ["Retired"]}})"});
    InventoryManager::AddToItem("Gem", 50);
    // One second after payment the spin is left to finish and be claimed, covered by another
    // window, or killed just after a save. No time passes after the other window is shown, so by
    // then the prize must already be in the inventory. After the kill, price and prize must both
    // follow from the save made during the spin.
    const std::function<void()> interruptions[] = {
        [&] {
            SaveManager::SaveAll();
            game.Skip(6.5);
            game.Tap("PrizePanel/Card/ClaimButton");
        },
        [] { UIWindowsController::Instance().TryShow(UIWindowType::BuyPotionPanel); },
        [&] {
            SaveManager::SaveAll();
            game.KillAndRelaunch();
        },
    };
    for (const auto& interrupt : interruptions) {
        OpenWheel(game);
        const Purse expected = MoneyAfterSpin();
        game.Tap("SpinButton");
        game.Skip(1);
        interrupt();
        EXPECT_EQ(Money(), expected);
    }
}

TEST(FortuneWheel, AVideoGrantsExactlyOneSpin) {
    TestGame game;
    // Without gems the spin cannot be paid for, which leaves the video as the way to get one.
    InventoryManager::Withdraw("Gem", Money()["Gem"]);
    OpenWheel(game);
    game.Run(1);
    game.WatchVideo("SpinForVideo");
    game.Run(1);
    // The balance started from zero, so it equals what the video gave: the price of one spin. That
    // is also why the paid button is back and the video button gone.
    EXPECT_EQ(Money()["Gem"], Wheel().SpinCost().Count);
    EXPECT_TRUE(TestGame::IsShown("SpinButton"));
    EXPECT_FALSE(TestGame::IsShown("SpinForVideo"));
}

TEST(FortuneWheel, ChargesNothingWithoutAnOutcome) {
    std::string settings = TestGame::Shipped("resources/FortuneWheel.yaml");
    const std::size_t line = settings.find("SpinKit");
    // The length runs up to the line break and leaves it in place, so the next line of the
    // settings stays whole. The first drop of the shipped sequence is Rare, as the first test
    // shows, and a kit of two Common slots has nothing to offer for it.
    settings.replace(line, settings.find('\n', line) - line, "SpinKit: [Common, Common]");
    TestGame game({.content = {{"resources/FortuneWheel.yaml", settings}}});
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("FortuneWheelController: can not found Next Reward"));

    OpenWheel(game);
    const Purse before = Money();
    game.Tap("SpinButton");
    EXPECT_EQ(Money(), before);
}

/// The shipped wheel with one of its lines in place of the line that starts the same way, and one Epic reward only.
TestGame::Options WithOneEpicReward(std::string_view line) {
    std::string settings = TestGame::Shipped("resources/FortuneWheel.yaml");
    // The text before the colon serves as the key, so "DropSequence: [Epic]" replaces the line
    // where "DropSequence" first occurs.
    const std::size_t start = settings.find(line.substr(0, line.find(':')));
    settings.replace(start, settings.find('\n', start) - start, line);
    // Given a start alone, erase cuts to the end of the text, so everything after Coin900 goes as
    // well. If the shipped file no longer held this text, erase would throw std::out_of_range
    // instead of leaving the settings as they were.
    settings.erase(settings.find("- { Id: Coin900"));
    return {.content = {{"resources/FortuneWheel.yaml", settings}}};
}

TEST(FortuneWheel, AWonRewardWithNoOtherOfItsTierComesBackToItsSlot) {
    TestGame game(WithOneEpicReward("DropSequence: [Epic]"));
    InventoryManager::AddToItem("Gem", 50);
    OpenWheel(game);
    for (int spin = 0; spin < 2; ++spin) {
        // The sequence asks for Epic each time and one Epic reward is left, so the second round
        // must find it in slot 0 again. The rest of the round depends on that, hence the assertion
        // that ends the test.
        ASSERT_EQ(Wheel().NextRewardIndex(), 0);
        const Purse expected = MoneyAfterSpin();
        game.Tap("SpinButton");
        game.Skip(7);
        game.Tap("PrizePanel/Card/ClaimButton");
        game.Step(2);
        EXPECT_EQ(Money(), expected);
        EXPECT_EQ(Facade::State().FortuneWheelState.RewardIds[0], "Coin800");
    }
}

TEST(FortuneWheel, StaysShutWhenATierHasTooFewRewardsForItsSlots) {
    // The kit has two Epic slots for the one Epic reward left, and a reward may not fill two
    // slots. The second slot stays without a reward, which is logged at launch, before the window
    // is asked for.
    TestGame game(WithOneEpicReward("SpinKit: [Epic, Common, Rare, Epic]"));
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre("FortuneWheelRewardCompiler: can not found Random Not Repeat RewardData"));
    OpenWheel(game);
    EXPECT_FALSE(TestGame::IsShown("WheelWindow"));
}

TEST(Shop, ChestOpensFreeThenOnceForAVideoThenAgainAfterItsCooldown) {
    TestGame game({.save = R"({"QuestsState": {"CompletedQuests": ["Quest01"], "MiniQuestIndex": 3}})"});
    const double gems = Money()["Gem"];
    const auto openShop = [&] {
        game.Tap("ShopButton");
        game.Run(0.6);
    };
    openShop();
    // The shop is open by now, and asking for a second window gives null.
    EXPECT_EQ(UIFactory::Instance().TryCreateShopWindow(), nullptr);
    EXPECT_TRUE(TestGame::IsShown("ShopButton/Mark"));
    game.Tap("OpenChestButton");
    // An opening gives 3 gems, so the three openings of this test lead to 3, 6 and 9 above the
    // start.
    EXPECT_EQ(Money()["Gem"], gems + 3);
    EXPECT_EQ(TextOf("Countdown/Amount"), "02:00:00");
    EXPECT_FALSE(TestGame::IsShown("ShopButton/Mark"));

    game.Step(2);
    game.WatchVideo("OpenChestButton");
    game.Run(1);
    EXPECT_EQ(Money()["Gem"], gems + 6);

    game.Relaunch(7000);
    openShop();
    EXPECT_FALSE(TestGame::IsShown("OpenChestButton"));
    // The countdown showed two hours, or 7200 seconds. After 7000 the chest is still shut, and 200
    // more reach the full wait.
    Time::SetUnixNow(Time::UnixNow() + 200);
    game.Run(1.1);
    EXPECT_TRUE(TestGame::IsShown("ShopButton/Mark"));
    game.Tap("OpenChestButton");
    EXPECT_EQ(Money()["Gem"], gems + 9);
}

}  // namespace
}  // namespace game
