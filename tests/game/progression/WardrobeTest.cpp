/*
 * Uses the wardrobe as a player would, selecting, buying and unlocking skins, pets and base skins,
 * and checks what is worn in the scene afterwards. Selections made in the window take effect when
 * it is closed, and only for owned items, so most checks follow the order Open, Select, Close,
 * ExpectWorn. A relaunch before the last check proves that the choice was saved. The last test
 * leaves the window aside and drives the carousel component directly.
 */
#include <gmock/gmock.h>

#include "game/battle/damage/DamageManager.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/wardrobe/CircleScroll3d.h"
#include "game/progression/wardrobe/PetsController.h"
#include "game/progression/wardrobe/SkinsController.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "support/TestGame.h"

namespace {

using namespace game;
using test::TestGame;

/// One quest without enemies, whose first three kills give a skin, a pet and a base skin. The wardrobe is unlocked.
TestGame::Options WithGems(int gems, const std::string& moreSave = "") {
    // The extra save text lands at the top level of the JSON, after InventoryState, so it must
    // begin with a comma. The fourth mini-quest needs nine kills and keeps the quest running after
    // the three rewards.
    return {.content = {{"resources/QuestAssets/QuestsAsset.yaml", "QuestsAsset: { QuestAssets: [Hunt] }"},
                        {"Hunt.yaml", R"(
KillQuestAsset:
  Id: Hunt
  ArenaSceneName: Meadow
  MiniQuestDatas:
    - { TargetCount: 1, RewardData: { GivePlayerSkinRewardData: { _skinAsset: Skins/Astronaut } } }
    - { TargetCount: 1, RewardData: { GivePetRewardData: { _petAsset: Pets/Dragon } } }
    - { TargetCount: 1, RewardData: { GiveBaseSkinRewardData: { _skinAsset: Skins/Bases/Royal } } }
    - { TargetCount: 9 }
)"},
                        {"templates/ui/wardrobe/WardrobeButton.yaml",
                         "{ size: 130, Button: {}, OpenChangeSkinsWindowButton: { _openButton: . } }"}},
            .save = fmt::format(
                R"({{"InventoryState": {{"WasGiveStartItems": true, "inventoryItemDatas": {{"Gem": {}}}}}{}}})", gems,
                moreSave)};
}

void Tap(TestGame& game, std::string_view tail) {
    game.Tap(tail);
    game.Step(2);
}

void Open(TestGame& game) {
    game.Tap("WardrobeButton");
    game.Skip(0.5);
}

void Close(TestGame& game) {
    Tap(game, "WardrobeWindow(Clone)/Frame/CloseButton");
}

void Select(TestGame& game, std::string_view tab, int index) {
    Tap(game, tab);
    // Taps find objects by name and the cells share one, so the wanted cell gets a unique name for
    // the tap. It has to be given back, or a later call would find two of them.
    TestGame::Find("Shelf/Cells").Children()[index]->SetName("Wanted");
    Tap(game, "Wanted");
    TestGame::Find("Wanted").SetName("Cell");
}

/// The open tab, by the mark that it alone wears.
std::string OpenTab() {
    std::string open;
    for (const std::string tab : {"SkinsTab", "PetsTab", "BasesTab"}) {
        // Names are joined, so two marked tabs or none would both fail the comparison with a
        // single name.
        if (TestGame::IsShown(tab + "/Current")) open += tab;
    }
    return open;
}

void ExpectWorn(const std::string& skin, const std::string& pet, const std::string& base) {
    // Instantiated templates carry the "(Clone)" suffix, so the names match only objects made at
    // run time. An empty pet name means that no pet may be in the scene, and exactly the given
    // base look may be visible.
    EXPECT_EQ(TestGame::Find("/Player").GetInChildren<Armor>()->Name(), skin + "(Clone)");
    if (pet.empty()) {
        EXPECT_FALSE(TestGame::IsShown("Pet(Clone)"));
    } else {
        EXPECT_EQ(TestGame::Find("Pet(Clone)").GetInChildren<Armor>()->Name(), pet + "(Clone)");
    }
    for (const std::string look : {"Classic", "Candy", "Frost", "Royal"}) {
        EXPECT_EQ(TestGame::IsShown(look + "Look"), look == base) << look;
    }
}

TEST(WardrobeTest, OnlyWhatIsOwnedIsPutOnAtClosing) {
    TestGame game(WithGems(0, R"(, "SkinStates": {"CurrentSkin": "Gone"}, "PetStates": {"CurrentPet": "Gone"})"));
    ExpectWorn("Recruit", "", "Classic");
    // Saved ids that no longer exist are replaced in the state itself and not just passed over on
    // screen.
    EXPECT_EQ(Facade::State().SkinStates.CurrentSkin, "Default");
    EXPECT_EQ(Facade::State().PetStates.CurrentPet, "None");

    Open(game);
    EXPECT_EQ(OpenTab(), "SkinsTab");
    Select(game, "SkinsTab", 1);
    EXPECT_FALSE(TestGame::IsShown("ToolTip(Clone)"));
    Select(game, "PetsTab", 1);
    EXPECT_EQ(OpenTab(), "PetsTab");
    Select(game, "BasesTab", 3);
    // The fourth base is not owned, and selecting it brings up a tip; the owned skin and pet above
    // did not.
    EXPECT_TRUE(TestGame::IsShown("TipPoint/ToolTip(Clone)"));
    Tap(game, "Showcase/Next");
    EXPECT_EQ(TestGame::TextOf("ItemName"), "Royal Court");
    // Nothing changes while the window is open. Closing it then puts on the skin and the pet but
    // leaves the base that is not owned.
    ExpectWorn("Recruit", "", "Classic");
    Close(game);
    ExpectWorn("Pirate", "Puppy", "Classic");
    EXPECT_FALSE(TestGame::IsShown("StageCamera"));

    Open(game);
    EXPECT_EQ(TestGame::TextOf("ItemName"), "Pirate");
    // The first cell of the pets tab stands for no pet.
    Select(game, "PetsTab", 0);
    Close(game);
    ExpectWorn("Pirate", "", "Classic");
}

TEST(WardrobeTest, GemsBuyOneOfEachAndAVideoMakesUpTheRest) {
    TestGame game(WithGems(43));
    Open(game);
    for (const auto& [tab, index] : {std::pair{"SkinsTab", 2}, {"PetsTab", 2}, {"BasesTab", 1}}) {
        Select(game, tab, index);
        Tap(game, "Shelf/Buy");
    }
    // The skin and the pet cost 25 of the 43 gems. The 18 left do not reach for the base, so the
    // third tap on Buy bought nothing and the base stays selected until the video has paid out.
    EXPECT_EQ(InventoryManager::GetItemCount("Gem"), 18);
    game.WatchVideo("GemVideo");

    game.Skip(2);
    Tap(game, "Shelf/Buy");
    EXPECT_EQ(InventoryManager::GetItemCount("Gem"), 1);
    EXPECT_FALSE(TestGame::IsShown("Shelf/Buy"));
    Close(game);
    game.Relaunch();
    ExpectWorn("Cat", "Piglet", "Candy");
}

TEST(WardrobeTest, TheLastVideoUnlocks) {
    TestGame game(WithGems(0, R"(, "PetStates": {"States": {"Penguin": {"Id": "Penguin", "GetForRVCount": 2}}},
        "BaseSkinStates": {"States": {"Frost": {"Id": "Frost", "GetForRVCount": 7}}})"));
    Open(game);
    Select(game, "SkinsTab", 4);
    game.WatchVideo("Shelf/Unlock");

    game.Skip(2);
    // The skin needs two videos, and after one it must still be locked, with the count showing
    // 1/2.
    EXPECT_EQ(TestGame::TextOf("Shelf/Unlock/Label"), "1/2");
    game.WatchVideo("Shelf/Unlock");

    game.Skip(2);
    EXPECT_FALSE(TestGame::IsShown("Shelf/Unlock"));
    Select(game, "PetsTab", 3);
    // The save already holds two videos for this pet, so a single one completes it.
    game.WatchVideo("Shelf/Unlock");

    game.Skip(2);

    // It has had more than enough already.
    Select(game, "BasesTab", 2);
    // The saved count of 7 is shown as no more than the 3 required. With the count already met, a
    // tap unlocks it and no video is played.
    EXPECT_EQ(TestGame::TextOf("Shelf/Unlock/Label"), "3/3");
    Tap(game, "Shelf/Unlock");
    EXPECT_FALSE(TestGame::IsShown("Shelf/Unlock"));
    Close(game);
    game.Relaunch();
    ExpectWorn("Viking", "Penguin", "Frost");
}

TEST(WardrobeTest, RewardsArePutOnAtOnce) {
    TestGame game(WithGems(0));
    for (int reward = 0; reward < 3; ++reward) {
        // Each kill completes a mini-quest with a target of one, so the three claims give the
        // skin, the pet and the base in turn.
        DamageManager::OnKill().Raise(CloneSide::Player, CloneSide::Enemy1);
        game.Skip(5);
        Tap(game, "ClaimButton");
    }
    ExpectWorn("Astronaut", "Dragon", "Royal");
    game.Relaunch();
    ExpectWorn("Astronaut", "Dragon", "Royal");
}

TEST(WardrobeTest, APetGivenBeforeItsCollectionStartsIsKept) {
    TestGame game(WithGems(0));
    PetsController& pets = Object::Create("Unstarted").Add<PetsController>();
    // The pet is given before Init runs, and Init must not replace it with the saved choice, which
    // is no pet.
    pets.ActivatePet(*AssetsManager::PetAssetDB()->TryGetPetAssetById("Dragon"));
    pets.Init();
    game.Step();
    ExpectWorn("Recruit", "Dragon", "Classic");
}

TEST(WardrobeTest, ASkinKeepsTheHitPointsAndGivesWayToABuff) {
    TestGame game(WithGems(0, R"(, "SkinStates": {"CurrentSkin": "Pirate"}, "BuildingsState": {"BuildingPlaceStates":
        {"LeatherArmoury": {"$type": "EmptyBuildingState", "BuildingPlaceState": {"IsBuilt": true}}}})"));
    UpgradeController& upgrades = UpgradeController::Instance();
    // The built armoury equips Leather. The Pirate skin changes the look alone, so the hit points
    // remain those of Leather.
    EXPECT_EQ(upgrades.GetPlayerHp(), Template<Armor>::Load("templates/armours/Leather")->Hp());
    upgrades.SetBuffEquip(Template<Armor>::Load("templates/armours/Knight"), {});
    game.Step();
    ExpectWorn("Knight", "", "Classic");
    // An empty buff ends the override, and the skin chosen earlier has to come back by itself.
    upgrades.SetBuffEquip({}, {});
    game.Step();
    ExpectWorn("Pirate", "", "Classic");
}

TEST(WardrobeTest, AnEmptyTabSelectsNothing) {
    TestGame::Options options = WithGems(0);
    options.content.insert(options.content.end(), {"resources/Pets/PetAssetDB.yaml", "PetAssetDB: { Pets: [] }"});
    TestGame game(options);
    Open(game);
    Select(game, "SkinsTab", 2);
    Tap(game, "PetsTab");
    // With no pets in the list there is nothing to step to, and the skin selected before must not
    // linger as the current item.
    Tap(game, "Showcase/Next");
    EXPECT_EQ(TestGame::TextOf("ItemName"), "");
    EXPECT_FALSE(TestGame::IsShown("Shelf/Buy"));
    Close(game);
    // The skin selected first is not owned either, so closing leaves the default.
    ExpectWorn("Recruit", "", "Classic");
}

TEST(WardrobeTest, ACarouselWithAnEvenVisibleCountCentresItsTargetAndCanTurnBack) {
    TestGame::Options options = WithGems(0);
    options.content.insert(options.content.end(), {"Wheel.yaml", R"(
CircleScroll3d: { _maxVisibleObjectsOnScreen: 4, _centerPoint: ., _rotationDummy: . }
)"});
    TestGame game(options);
    CircleScroll3d& ring = Template<CircleScroll3d>::Load("Wheel").Instantiate();
    ring.Init();
    ring.SetContent(std::vector(9, Template<>::Load("models/pets/Bowl")), 3);
    const auto standsAt = [&](int index, Vec3 place) {
        const Object& model = *ring.Owner().Children()[index];
        // A model counts as standing there only if it is also active, since hidden ones have
        // positions too.
        return model.IsActive() && glm::distance(model.Position(), place) < 0.01f;
    };
    // With index 3 in front, three slots to either side are a quarter turn each, so 0 and 6 stand
    // at opposite sides and each slot is 30 degrees. Index 7 is a slot too far and hidden.
    EXPECT_TRUE(standsAt(0, {-6, 0, 0}));
    EXPECT_TRUE(standsAt(3, {0, 0, -3}));
    EXPECT_TRUE(standsAt(6, {6, 0, 0}));
    EXPECT_FALSE(ring.Owner().Children()[7]->IsActive());

    // Two slots away it turns at two slots a second, and then at one.
    ring.ScrollTo(5);
    // The first slot takes 0.5 seconds and the second takes 1, so it arrives after 1.5, just
    // inside this run.
    game.Run(1.6);
    EXPECT_TRUE(standsAt(5, {0, 0, -3}));

    ring.ScrollTo(6);
    game.Run(0.5);
    ring.ScrollTo(5);
    // Half a second at one slot a second is half a slot, or 15 degrees. Turning back measures the
    // angle from the new target, so the ring stands 15 degrees short of a full turn and needs
    // another 0.5 seconds.
    EXPECT_NEAR(Yaw(ring.Owner().Rotation()), 360 - 15, 1);
    game.Run(0.6);
    EXPECT_TRUE(standsAt(5, {0, 0, -3}));
}

}  // namespace
