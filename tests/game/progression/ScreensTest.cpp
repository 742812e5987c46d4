/*
 * Opens the stages map, the scoreboard and the settings by tapping their buttons, and compares
 * what they show with the game state behind them. Where a test needs a certain quest, its save
 * lists the quests already completed and the game picks the one that follows. ShownViews and
 * Ranking flatten part of the object tree into strings, so one matcher can check a whole list and
 * its order. Several tests change the state or raise events while a window is open, to prove that
 * it follows without being reopened.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "game/battle/damage/DamageManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/ui/windows/PopupWindowsController.h"
#include "support/TestGame.h"

namespace {

using namespace game;
using test::TestGame;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Three completed quests and no current one make Quest04 the running quest.
constexpr const char* InDesert = R"({"QuestsState": {"CompletedQuests": ["Quest01", "Quest02", "Quest03"]}})";
// The explanation window is marked as shown, so it does not cover the screen when the game starts.
constexpr const char* OnGlacier = R"({"QuestsState": {"CompletedQuests": ["Quest01", "Quest02", "Quest03", "Quest04",
    "Quest05", "Quest06", "Quest07"],
    "CurrentQuest": {"Id": "Quest08", "MiningCount": 7, "WasShowTutorialWindow": true}}})";

/// For each cell in the holder, which of those views it shows.
Texts ShownViews(const Object& holder, const Texts& views) {
    Texts shown;
    for (const auto& cell : holder.Children()) {
        std::string& names = shown.emplace_back();
        for (const auto& view : cell->Children()) {
            // A cell that shows none of the views gives an empty string, and one that shows two
            // gives both names joined, so either mistake fails the comparison.
            if (view->IsActive() && std::ranges::count(views, view->Name())) names += view->Name();
        }
    }
    return shown;
}

/// "rank name kills" for each line, from the top.
Texts Ranking() {
    Texts lines;
    // The first child is not a player's line and is skipped. In the others the first three labels
    // are rank, name and kills.
    for (const auto& line : TestGame::Find("Scoreboard/Frame/Content").Children().subspan(1)) {
        const auto texts = line->GetAllInChildren<Label>();
        lines.push_back(fmt::format("{} {} {}", texts[0]->GetText(), texts[1]->GetText(), texts[2]->GetText()));
    }
    return lines;
}

TEST(Screens, TheStagesMapShowsWhereThePlayerIsAndReloadsOnlyAfterAQuest) {
    TestGame game({.content = {{"resources/QuestStages/QuestStagesAsset.yaml", R"(
QuestStagesAsset:
  Stages:
    - { Quests: [] }
    - { IsComingSoon: true, Quests: [QuestAssets/Quest04] }
    - { Quests: [] }
    - { Quests: [QuestAssets/Quest01, null, QuestAssets/Quest04, QuestAssets/Quest08] }
    - null
    - { IsComingSoon: true }
    - { Quests: [QuestAssets/Quest12] }
)"}},
                   .save = InDesert});
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("QuestStagesAsset contains null")));
    // The reference turns false once its object is destroyed, which is how the test tells a
    // reloaded scene from a window that merely closed.
    const Ref<GameController> scene = &GameController::Instance();

    game.Tap("StagesButton");
    // A second request while the window is open must not stack another one on top.
    scene->QuestStagesController().TryOpenWindow();
    game.Skip(1);
    EXPECT_EQ(PopupWindowsController::Instance().WindowsCount(), 1);
    EXPECT_EQ(Time::Scale(), 0);
    // Seven stages give six cells because the null one is dropped. The second is Soon although it
    // holds the running Quest04, so that flag wins and the fourth stage, which also lists Quest04,
    // is Current. Stages without quests ahead of it count as complete, and Quest12 is still
    // locked.
    EXPECT_THAT(ShownViews(game.Find("List/Stages"), {"Current", "Complete", "Locked", "Soon"}),
                ElementsAre("Complete", "Soon", "Complete", "Current", "Soon", "Locked"));
    const Object& current = *game.Find("List/Stages").Children()[3]->Children()[0];
    // The null among the four quests is dropped as well, leaving Quest01, Quest04 and Quest08.
    EXPECT_THAT(ShownViews(*current.Children()[1], {"Done", "Playing", "Waiting"}),
                ElementsAre("Done", "Playing", "Waiting"));
    // The list has scrolled so that the current stage lies level with it.
    EXPECT_NEAR(current.Position().y, game.Find("Content/List").Position().y, 1);

    game.Tap("CloseButton");
    EXPECT_EQ(Time::Scale(), 1);
    game.Skip(2);
    // No quest was completed, so closing the window kept the same scene.
    ASSERT_TRUE(scene);

    game.Tap("StagesButton");
    game.Skip(1);
    // The flag is set by hand in place of finishing a quest; it alone makes this second closing
    // reload the scene.
    QuestsController::Instance().WasQuestCompleted = true;
    game.Tap("CloseButton");
    game.Skip(2);
    EXPECT_FALSE(scene);
    // The earlier error was already taken from the log, so this is a new one, reported once over
    // two openings and a reload.
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("QuestStagesAsset contains null")));
}

TEST(Screens, TheScoreboardRanksByKillsAndTiesKeepTheirOrder) {
    TestGame game({.save = InDesert});
    auto& enemies = Facade::State().MatchState.EnemyMatchStates;
    // Fixed names taken from the enum make the ranking text predictable.
    for (auto& [side, enemy] : enemies) enemy.Name = NameOf(side);

    // The first argument is the killer and the second the victim, so this also gives the player
    // the one death checked at the end.
    DamageManager::UpdateKillsAndDeaths(CloneSide::Enemy2, CloneSide::Player);
    game.Tap("ScoreboardButton");
    EXPECT_THAT(Ranking(), ElementsAre("1 Enemy2 1", "2 Player 0", "3 Enemy1 0", "4 Enemy3 0"));
    DamageManager::UpdateKillsAndDeaths(CloneSide::Player, CloneSide::Enemy1);
    // Player and Enemy2 are level at one kill each, and the tie leaves Enemy2 on top. It takes a
    // second kill to pass it.
    EXPECT_THAT(Ranking(), ElementsAre("1 Enemy2 1", "2 Player 1", "3 Enemy1 0", "4 Enemy3 0"));
    DamageManager::UpdateKillsAndDeaths(CloneSide::Player, CloneSide::Enemy1);
    EXPECT_THAT(Ranking(), ElementsAre("1 Player 2", "2 Enemy2 1", "3 Enemy1 0", "4 Enemy3 0"));

    EXPECT_EQ(TestGame::TextOf("KillCount"), "2");
    EXPECT_EQ(TestGame::TextOf("DeathCount"), "1");
    EXPECT_FALSE(game.IsShown("OreCount"));
}

TEST(Screens, ABossQuestRanksThePlayerAgainstTheBossByNameFromTheStart) {
    TestGame game({.save = R"({"QuestsState": {"CompletedQuests": ["Quest01", "Quest02", "Quest03", "Quest04",
        "Quest05", "Quest06", "Quest07", "Quest08", "Quest09", "Quest10", "Quest11"]}})"});
    game.Tap("ScoreboardButton");
    // The twelfth quest has a single opponent, who is listed before anyone has scored.
    EXPECT_THAT(Ranking(), ElementsAre("1 Player 0", "2 King Toadstool 0"));
}

TEST(Screens, TagsInTheNicknameDoNothing) {
    TestGame game({.save = InDesert});
    std::string& name = Facade::State().GeneralState.PlayerName;
    // The size of the player's name on the scoreboard.
    const auto shown = [&](const std::string& typed) {
        name = typed;
        game.Tap("ScoreboardButton");
        // Nobody has a kill, so the player's line is the first below the skipped child, and the
        // second text in it is the name.
        const Text& text = *game.Find("Scoreboard/Frame/Content").Children()[1]->GetAllInChildren<Text>()[1];
        EXPECT_EQ(text.GetText(), typed);
        const Vec2 size = text.PreferredSize(0);
        game.Tap("CloseButton");
        game.Skip(1);
        return size;
    };
    const Vec2 plain = shown("AB");
    for (const std::string typed : {"A<br>B", "A<#FF0000>B", "A<sprite name=\"icons/coin\">B"}) {
        const Vec2 size = shown(typed);
        // A working line break would raise the height, and a colour or sprite tag would add little
        // or no width. Drawn as plain characters, "A<br>B" has six against two, hence the same
        // height and more than twice the width.
        EXPECT_EQ(size.y, plain.y) << typed;
        EXPECT_GT(size.x, 2 * plain.x) << typed;
    }
}

TEST(Screens, TheNicknameKeepsWhatIsTypedEvenNothing) {
    TestGame game({.save = InDesert});
    const std::string& name = Facade::State().GeneralState.PlayerName;
    game.Tap("SettingsButton");
    game.Tap("Nickname");
    for (const engine::InputEvent& event :
         {engine::InputEvent{engine::EditKey::Backspace}, engine::InputEvent{engine::TypedText{"<br>Bo"}}}) {
        engine::Input::Post(event);
        game.Step();
    }
    // The field starts with "Player": the backspace removes the r, and the typed text is added as
    // it is, tag included.
    EXPECT_EQ(name, "Playe<br>Bo");
    // The name has eleven characters, so the twelfth backspace meets an empty field and must do
    // nothing. All of them are handled in one step.
    for (int key = 0; key < 12; ++key) engine::Input::Post(engine::EditKey::Backspace);
    game.Step();
    EXPECT_EQ(name, "");
    engine::Input::Post(engine::TypedText{"Cy"});
    engine::Input::Post(engine::EditKey::Enter);
    game.Step();
    EXPECT_EQ(name, "Cy");
    game.Tap("CloseButton");
    game.Skip(1);
    game.Tap("ScoreboardButton");
    EXPECT_THAT(Ranking(), Contains("1 Cy 0"));
}

TEST(Screens, TheBoardCountsOreInAMiningQuest) {
    TestGame game({.save = OnGlacier});
    EXPECT_TRUE(game.IsShown("OreCount"));
    EXPECT_EQ(TestGame::TextOf("OreCount"), "7");
    // Only the event is raised and the inventory is not touched. The open count adds the change to
    // the saved 7, and 7 - 9 may go below zero.
    InventoryManager::OnInventoryChanged().Raise("Ore", -9);
    EXPECT_EQ(TestGame::TextOf("OreCount"), "-2");
}

TEST(Screens, TheSettingsActAtOnceAndAreKept) {
    TestGame game;
    // Without a save the game begins at its first quest, where neither button is offered yet.
    EXPECT_FALSE(game.IsShown("ScoreboardButton") || game.IsShown("StagesButton"));
    const auto isMusicPlaying = [] { return TestGame::Find<AudioSource>("Services/Audio").IsPlaying(); };
    game.Tap("SettingsButton");
    game.Tap("PrivacyButton");
    EXPECT_THAT(game.Log().Take(LogLevel::Info), Contains(HasSubstr("https://example.com/throng/privacy")));
    game.Tap("SoundSwitch");
    // Switching the sound off must leave the music running; the two settings are independent.
    EXPECT_TRUE(isMusicPlaying());
    game.Tap("MusicSwitch");
    EXPECT_FALSE(isMusicPlaying());

    game.Relaunch();
    game.Tap("SettingsButton");
    // Both switches were left off, and the relaunch must bring them back that way. Switching the
    // music on again has to start it without another launch.
    EXPECT_TRUE(game.IsShown("MusicSwitch/Off") && game.IsShown("SoundSwitch/Off"));
    game.Tap("MusicSwitch");
    EXPECT_TRUE(isMusicPlaying() && game.IsShown("MusicSwitch/On"));
}

}  // namespace
