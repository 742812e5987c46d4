/*
 * Takes the game from its loading scene to a map and on through switches between maps, and checks
 * what is loaded, saved and shown on the way. A switch shows as two arrivals, the scene Meadow and
 * then the map. The tests wait for set times and read how opaque the cover is, so their numbers
 * depend on the fade taking about a second each way. Arrivals hears nothing from before it was
 * made, so it has to be created ahead of the switch under test.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/content/Json.h"
#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Image.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/framework/PostInitManager.h"
#include "game/maps/MapProgressManager.h"
#include "game/maps/MapSwitchManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/startup/LoadingManager.h"
#include "game/startup/LoadingScript.h"
#include "support/TestGame.h"

namespace game {
namespace {

using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The names of the scenes that arrive while it lives.
struct Arrivals {
    std::vector<std::string> scenes;
    // The callback holds the address of this object, which therefore must not be moved or copied
    // while listening. Declared after the names, the subscription is destroyed before the list
    // that it writes to.
    Subscription listening =
        World::Current().SceneLoaded.Subscribe([this](const std::string& name) { scenes.push_back(name); });
};

Image& Cover() {
    return TestGame::Find<Image>("Cover");
}

/// Two more maps, with the map windows. The first is lost at once, and the second won.
test::Files MoreMaps() {
    const std::string map = TestGame::Shipped("scenes/Map.yaml") + R"(
- name: Ending
  canvas: screen
  sortingOrder: 500
  children:
    - { name: Lost, position: [0, 400], Button: {}, LoseMapUI: { _button: . } }
    - { name: Won, position: [0, 200], Button: {}, WinMapUI: { _button: . } }
    - { name: Again, Button: {}, ReloadMapButtonUI: { _button: ., _windowUI: Sure } }
    - name: Sure
      position: [0, -200]
      ReloadAreSureWindowUI: { _yesButton: Certainly, _noButton: Rather }
      children: [{ name: Certainly, Button: {} }, { name: Rather, position: [200, 0], Button: {} }]
)";
    // Both maps use the same scene text, and what tells them apart is the list of lose conditions.
    // Hard has a bare DummyConditionData beside the one wrapped in FailedConditionData; Easy has
    // the wrapped one alone.
    return {{"scenes/Hard.yaml", map}, {"scenes/Easy.yaml", map}, {"resources/MapAssetDB.yaml", R"(
MapAssetDB:
  LoadingSceneName: Loading
  DefaultSceneName: Map
  StartAssetForNewCycle: { SceneName: Hard }
  MapAssets:
    - { SceneName: Map }
    - { SceneName: Hard, LoseConditions: [FailedConditionData: { _conditionData: DummyConditionData }, DummyConditionData] }
    - { SceneName: Easy, LoseConditions: [FailedConditionData: { _conditionData: DummyConditionData }] }
)"}};
}

TEST(StartupTest, TheTitleIsCoveredThenTheMapUncoveredOnceHoweverOftenTheAdsReport) {
    TestGame game({.stage = TestGame::Stage::Loading});
    const Arrivals arrivals;
    game.Run(0.65);
    EXPECT_FALSE(Facade::State().GeneralState.IsGDPRAccepted);

    ASSERT_TRUE(game.RunUntil([] { return TestGame::IsShown("Cover"); }, 2));
    EXPECT_TRUE(Facade::State().GeneralState.IsGDPRAccepted);
    game.Run(0.95);
    // After 0.95 seconds the cover is 0.95 opaque, so it closes evenly over one second. No scene
    // may arrive before it is full.
    EXPECT_NEAR(Cover().Colour().a, 0.95, 0.02);
    EXPECT_THAT(arrivals.scenes, SizeIs(0));

    game.Run(0.6);
    EXPECT_THAT(arrivals.scenes, ElementsAre("Meadow", "Map"));
    // 0.95 + 0.6 = 1.55 seconds after the cover appeared, it has been full and is about half gone
    // again, with both scenes loaded in between. After another 0.6 it is switched off.
    EXPECT_NEAR(Cover().Colour().a, 0.5, 0.05);
    game.Run(0.6);
    EXPECT_FALSE(Cover().IsEnabled());
    EXPECT_TRUE(Lighting::GetFog().active);

    // A second loading script that starts when the map is already there must not load it again, so
    // the count stays at two.
    Object::Create("Late").Add<LoadingScript>().Init();
    game.Skip(3);
    EXPECT_THAT(arrivals.scenes, SizeIs(2));
}

TEST(StartupTest, ARelaunchFindsTheSameStateAndGivesNoSecondStartItems) {
    TestGame game;
    const double start = InventoryManager::GetItemCount("Coin");
    ASSERT_GT(start, 0);
    InventoryManager::AddToItem("Coin", 7);
    Facade::State().GeneralState.PlayerName = "Ada";

    // The test asks for no save, so both changes must reach the store through what the relaunch
    // itself sets off.
    game.Relaunch();
    EXPECT_THAT(game.DataFile("store.json"), HasSubstr("\"game_state_save\""));
    // Start items given a second time would make this more than start + 7.
    EXPECT_EQ(InventoryManager::GetItemCount("Coin"), start + 7);
    EXPECT_EQ(Facade::State().GeneralState.PlayerName, "Ada");
}

TEST(StartupTest, AnOlderSaveIsWipedAndALaterOneLoadsAfterItsError) {
    for (const int version : {2, 4}) {
        TestGame game(
            {.save = fmt::format(R"({{"GeneralState": {{"CurrentSaveVersion": {}, "PlayerName": "Ada"}}}})", version)});
        // The wiped save of version 2 falls back to the default name and gets its coins as start
        // items. Version 4 keeps its name and costs one error.
        EXPECT_EQ(Facade::State().GeneralState.PlayerName, version == 2 ? "Player" : "Ada");
        EXPECT_GT(InventoryManager::GetItemCount("Coin"), 0);
        EXPECT_THAT(game.Log().TakeErrors(), SizeIs(version == 2 ? 0 : 1));
    }
}

TEST(StartupTest, TheSavedMapIsLoadedIfItStillExists) {
    // "Gone" is not among the map assets, so the default scene that MoreMaps names is loaded in
    // its place.
    for (const auto& [saved, loaded] : {std::pair{"Easy", "Easy"}, {"Gone", "Map"}, {"", "Map"}}) {
        const TestGame game(
            {.content = MoreMaps(), .save = fmt::format(R"({{"MapSwitchState": {{"CurrentScene": "{}"}}}})", saved)});
        EXPECT_EQ(Facade::State().MapSwitchState.CurrentScene, loaded);
    }
}

TEST(StartupTest, ComingBackToTheFrontEndsAPause) {
    TestGame game({.stage = TestGame::Stage::Loading});
    LoadingManager::StopGame();
    game.App().SetFocus(false);
    game.App().SetPaused(true);
    EXPECT_EQ(Time::Scale(), 0);
    // Coming out of the pause is enough to set time going. The game is then stopped again, so that
    // regaining focus is tested on its own.
    game.App().SetPaused(false);
    EXPECT_EQ(Time::Scale(), 1);
    LoadingManager::StopGame();
    game.App().SetFocus(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(StartupTest, TheAmbientMusicObeysOnlyItsOwnSwitch) {
    for (const bool music : {false, true}) {
        // The sound switch is the opposite of the music switch in both rounds, so a source that
        // listened to the wrong one would fail each time.
        const TestGame game({.save = fmt::format(R"({{"SettingsState": {{"IsMusicActive": {}, "IsSoundActive": {}}}}})",
                                                 music, !music)});
        EXPECT_EQ(TestGame::Find<AudioSource>("Services/Audio").IsPlaying(), music);
    }
}

TEST(MapSwitchTest, ASwitchAskedForWhileOneWaitsOnlyReplacesTheName) {
    TestGame game({.content = MoreMaps()});
    const Arrivals arrivals;
    MapSwitchManager::StartLoadScene("Hard", true);
    game.Skip(0.6);
    MapSwitchManager::StartLoadScene("Easy", true);
    game.Skip(0.6);
    // 1.2 seconds have passed since the first request but 0.6 since the second. Had the second
    // started the fade afresh, no scene would have arrived yet. The longer wait below shows that
    // no other load follows.
    EXPECT_THAT(arrivals.scenes, ElementsAre("Meadow", "Easy"));
    game.Skip(3);
    EXPECT_THAT(arrivals.scenes, SizeIs(2));
}

TEST(MapSwitchTest, ASwitchSavesOnceButNotInTheFirstTenSeconds) {
    TestGame game;
    const auto saves = [&] {
        return std::ranges::count(game.Log().Take(LogLevel::Info), "Save game::GameState by path = game_state_save");
    };
    // Counting takes the lines out of the log, so the next count holds just what was saved after
    // this one.
    EXPECT_EQ(saves(), 0);

    game.Skip(7);
    MapSwitchManager::Reload();
    game.RunToMap();
    EXPECT_EQ(saves(), 1);
}

TEST(MapSwitchTest, APauseDoesNotStallASwitch) {
    TestGame game;
    const Arrivals arrivals;
    // With the time scale at zero, a fade that ran on game time would never end. The switch has to
    // get through and leave the scale at 1.
    LoadingManager::StopGame();
    MapSwitchManager::Reload();
    game.RunToMap();
    EXPECT_THAT(arrivals.scenes, SizeIs(2));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(MapSwitchTest, ASwitchDuringTheFadeOutStillCoversTheScreen) {
    TestGame game;
    MapSwitchManager::StartLoadScene("Map", true);
    // At 1.6 seconds the cover has been full and is opening again when the next switch is asked
    // for.
    game.Skip(1.6);
    MapSwitchManager::Reload();
    game.Skip(0.9);
    EXPECT_TRUE(Cover().IsEnabled());
    // An opacity of 0.9 after 0.9 seconds means that the new fade counts from zero, and that the
    // rest of the old one neither holds it back nor switches the cover off.
    EXPECT_NEAR(Cover().Colour().a, 0.9, 0.02);
}

TEST(MapSwitchTest, WithoutAFadeTheErrorIsLoggedAndTheSwitchGoesOn) {
    TestGame game({.content = {{"resources/FadeCanvas.yaml", "name: NoFade"}}});
    // The constructor returns once the game has reached its map, so getting here already shows
    // that the switch went on without a fade.
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("Not found mapAssetDB by path = FadeCanvas"));
}

TEST(MapSwitchTest, TheMapWindowsFollowTheProgressAndLeadThroughTheChain) {
    TestGame game({.content = MoreMaps(), .save = R"({"MapSwitchState": {"CurrentScene": "Easy"}})"});
    const Arrivals arrivals;
    const auto shown = [] {
        std::vector<std::string> names{"Lost", "Won", "Again", "Sure"};
        // What is not shown is struck from a fixed list, so the result keeps the order of that
        // list and not of the scene.
        std::erase_if(names, [](const std::string& name) { return !TestGame::IsShown("Ending/" + name); });
        return names;
    };
    game.Tap("Again");
    // Again does not reload by itself but opens the question. Rather closes it, and Certainly
    // starts the load.
    EXPECT_THAT(shown(), ElementsAre("Again", "Sure"));
    game.Tap("Rather");
    EXPECT_THAT(shown(), ElementsAre("Again"));
    game.Tap("Again");
    game.Tap("Certainly");
    game.RunToMap();

    MapProgressManager::TryFinishMap();
    EXPECT_THAT(shown(), ElementsAre("Won"));
    // Easy is the last of the map assets, so winning it leads to the start of a new cycle, which
    // is Hard and not the first map of the list.
    game.Tap("Won");
    game.RunToMap();

    MapProgressManager::TryFinishMap();
    EXPECT_THAT(shown(), ElementsAre("Lost"));
    game.Tap("Lost");
    game.RunToMap();
    EXPECT_THAT(shown(), ElementsAre("Again"));

    MapSwitchManager::LoadNextMap();
    game.RunToMap();
    // The four pairs are the confirmed reload of Easy, Hard after the win, Hard again after the
    // loss, and Easy as the map after Hard.
    EXPECT_THAT(arrivals.scenes, ElementsAre("Meadow", "Easy", "Meadow", "Hard", "Meadow", "Hard", "Meadow", "Easy"));
}

/// Queues for late initialisation, and notes at each step whether the game controller had started the music by then.
struct LateProbe : Component, IPostInit {
    // The playing music stands for the start of the map: it is the sign of the controller's start
    // that can be read from outside.
    static bool HasMapStarted() { return TestGame::Find<AudioSource>("Services/Audio").IsPlaying(); }

    void OnCreate() override {
        wasCreatedLast = HasMapStarted();
        // The music is noted before queueing, so that the two flags keep the moment of creation
        // and the moment of late initialisation apart.
        PostInitManager::TryInit(this);
    }
    void Init() override { cameLast = HasMapStarted(); }

    bool wasCreatedLast = false;
    bool cameLast = false;
};
// Registration lets scene and template text create the component by its name.
REGISTER_KIND(LateProbe);

TEST(GameControllerTest, LateInitialisationWaitsForTheStartUpOfEveryLoad) {
    // The probe is put ahead of everything else in the map, so it is created early and has to wait
    // in the queue for its turn.
    const std::string map = "- { name: Probe, LateProbe: {} }\n" + TestGame::Shipped("scenes/Map.yaml");
    TestGame game({.content = {{"scenes/Map.yaml", map}}});
    EXPECT_TRUE(TestGame::Find<LateProbe>("Probe").cameLast);
    MapSwitchManager::Reload();
    game.RunToMap();
    // The reload builds the scene anew, so the probe must be looked up again: this is another
    // object, with flags of its own.
    EXPECT_TRUE(TestGame::Find<LateProbe>("Probe").cameLast);
}

TEST(GameControllerTest, TheCountersThatMayTestAConditionAreCreatedAfterIt) {
    const std::string money = "templates/ui/hud/Money.yaml";
    // The added line is a key at the top level of the template, so the probe sits on the counter's
    // own root object and is created together with it.
    const TestGame game({.content = {{money, TestGame::Shipped(money) + "LateProbe: {}\n"}}});
    EXPECT_TRUE(TestGame::Find<LateProbe>("SafeArea/Money").wasCreatedLast);
}

TEST(GameControllerTest, TicksWhatJoinsDuringATickAndSkipsWhatHasGone) {
    struct Ticker : Tracked, IDoUpdate {
        void DoUpdate(float /*delta*/) override {
            // The count is raised before the test, so the next one is added on the first tick
            // alone and not once per frame.
            if (++ticks == 1 && next) GameController::Instance().AddDoUpdateObject(next);
        }
        int ticks = 0;
        Ticker* next = nullptr;
    };
    TestGame game;
    Ticker first;
    Ticker second;
    first.next = &second;
    // The pointer that owns this ticker is a temporary and destroys it at the end of the line. The
    // controller is left with an entry whose object is gone, and has to pass over it.
    GameController::Instance().AddDoUpdateObject(std::make_unique<Ticker>().get());
    GameController::Instance().AddDoUpdateObject(first);
    game.Step(2);
    // Two ticks in two frames mean that the second ticker, added during the first tick, was still
    // served in that same frame.
    EXPECT_EQ(second.ticks, 2);
}

}  // namespace
}  // namespace game
