// Drones, the turret and the pet, and the buildings that live on items: the turret's and the balloon pumps.

#include <gmock/gmock.h>

#include "Battlefield.h"
#include "game/base/items/SpawnItemsBuilding.h"
#include "game/base/items/TurretBuilding.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/drones/Drone.h"
#include "game/battle/drones/SpawnDroneData.h"
#include "game/battle/pet/Pet.h"
#include "game/battle/pet/SpawnPetData.h"
#include "game/battle/player/Player.h"
#include "game/battle/turret/Turret.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

using test::Battlefield;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Object& PointAt(Vec3 position) {
    // The drone and the pet follow the object and not a fixed position, so a test can lead them
    // about by moving the point.
    Object& point = Object::Create("Point");
    point.SetPosition(position);
    return point;
}

float HpOf(const std::shared_ptr<UnitData>& unit) {
    return unit->Health().CurrentHp();
}

bool Shows(const Component& unit, std::string_view part) {
    return unit.Owner().Find(part)->IsActive();
}

/// At the middle of the arena, two up, with a gun that deals 10.
Drone& LaunchDrone(const std::string& prefab, Object& point) {
    // The number after the braces is the drone's health. Base damage is set afterwards, on the
    // data that the finished drone carries.
    Drone& drone = CloneFactory::CreateDrone({.Prefab = Template<Drone>::Load("templates/drones/" + prefab),
                                              .SpawnPosition = {0, 2, 0},
                                              .FollowPoint = point,
                                              .Armor = Template<Armor>::Load("templates/drones/Armour"),
                                              .Weapons = {Template<Weapon>::Load("templates/drones/Gun")}},
                                             25);
    drone.Data()->SetBaseDamage(10);
    return drone;
}

TEST(Drone, KeepsToItsPointAndBeamsAtWhatIsInReachUntilItIsSpent) {
    Battlefield game;
    Object& point = PointAt({9, 2, 0});
    const Ref<Drone> drone = LaunchDrone("Drone", point);
    EXPECT_EQ(HpOf(drone->Data()), 25);
    const auto enemy = game.Spawn({.position = {-6, 0, 0}, .hp = 1000});
    game.Run(0.5);
    // At half a second the drone is halfway to its point, 4.5 of 9, so it flies at an even pace
    // and does not jump. Later it must stand exactly on the point, with the enemy 15 away and the
    // beam off.
    EXPECT_NEAR(drone->Position().x, 4.5f, 0.2f);
    game.Run(1.5);
    EXPECT_EQ(drone->Position(), point.Position());
    EXPECT_FALSE(Shows(*drone, "Beam"));

    // Read here and not assumed to be 1000, because the drone set out much closer to the enemy and
    // may have hit it on the way.
    const float before = HpOf(enemy);
    point.SetPosition({-2, 2, 2});
    ASSERT_TRUE(game.RunUntil([&] { return HpOf(enemy) < before; }, 3));
    EXPECT_EQ(HpOf(enemy), before - 10);
    game.Run(0.5);
    EXPECT_TRUE(Shows(*drone, "Beam"));
    // From (-2, 2, 2) the enemy lies at (-4, -2, -2). The height is left out of the comparison,
    // since the drone turns but does not tip downwards.
    EXPECT_LT(AngleBetween(drone->Owner().Forward(), {-4, 0, -2}), 10);

    // Spends exactly its 25 health. The beam has to go off within two steps, while the drone
    // itself is removed about a second later.
    drone->Data()->Health().Add(-25);
    game.Step(2);
    EXPECT_FALSE(Shows(*drone, "Beam"));
    game.Run(1.1);
    EXPECT_FALSE(drone);
}

TEST(Drone, BulletsLandLateAndNotAtAllOnceItHasDied) {
    Battlefield game;
    Drone& drone = LaunchDrone("RocketDrone", PointAt({0, 2, 0}));
    const auto enemy = game.Spawn({.position = {4, 0, 0}});
    const auto inFlight = [&] { return game.IsShown("Bullet(Clone)"); };
    ASSERT_TRUE(game.RunUntil(inFlight, 2));
    // The bullet is in the air and the enemy is unhurt, so damage comes with the arrival: 100
    // becomes 90 within 0.4 seconds.
    EXPECT_EQ(HpOf(enemy), 100);
    game.Run(0.4);
    EXPECT_EQ(HpOf(enemy), 90);

    ASSERT_TRUE(game.RunUntil(inFlight, 2));
    // The drone dies while its second bullet flies. The bullet has to vanish with it and leave the
    // enemy at 90.
    game.Kill(*drone.Data());
    game.Run(1.5);
    EXPECT_FALSE(inFlight());
    EXPECT_EQ(HpOf(enemy), 90);
}

TEST(Drone, RocketsReachEnemiesBeyondItsGun) {
    Battlefield game;
    LaunchDrone("RocketDrone", PointAt({0, 2, 0}));
    // At 11 across the ground the enemy is meant to be out of the gun's range, so the 30 lost has
    // to come from rockets.
    const auto enemy = game.Spawn({.position = {11, 0, 0}});
    game.Run(7.5);
    EXPECT_EQ(HpOf(enemy), 70);
}

// The least a pet needs to know: how far it lets its follow target get, and whom to face. The
// master may be left empty, as the companions test does.
struct Collar : IPetData {
    float CheckFollowTargetDistance() const override { return 1.5f; }
    Ref<IPositionHolder> Follower() const override { return master; }

    Ref<IPositionHolder> master;
};

TEST(Pet, RunsOnlyWhenLeftBehindThenAllTheWayAndFacesItsMaster) {
    Battlefield game;
    const auto master = game.Spawn({.side = CloneSide::Player, .position = {-8, 0, 0}});
    const auto collar = std::make_shared<Collar>();
    collar->master = dynamic_cast<MoveAgent*>(&master->PositionHolder());
    // The gap of 1.4 is just under the collar's 1.5, so the pet stays put and turns to its master,
    // who stands in the direction of -x.
    Object& point = PointAt({0, 0, 1.4f});
    const Pet& pet = CloneFactory::CreatePet({.Prefab = Template<Pet>::Load("templates/pets/Pet"),
                                              .Armor = Template<Armor>::Load("templates/pets/Puppy"),
                                              .FollowTarget = point,
                                              .PetData = collar});
    const auto gap = [&] { return glm::distance(pet.Position(), point.Position()); };
    game.Run(1);
    EXPECT_NEAR(gap(), 1.4f, 0.02f);
    EXPECT_LT(AngleBetween(pet.Owner().Forward(), {-1, 0, 0}), 5);

    // At 1.6 the limit is passed. The pet then closes up to 0.65 instead of stopping at 1.5, or it
    // would start and stop with each small move of the point.
    point.SetPosition({0, 0, 1.6f});
    game.Run(1);
    EXPECT_LE(gap(), 0.65f);

    // For a point at the far arrival place the pet gets only 0.2 seconds, so it has to be brought
    // there and not walk.
    point.SetPosition(game.Find("UpperArrivalPoint").Position());
    game.Run(0.2);
    EXPECT_LE(gap(), 0.65f);
}

TEST(Companions, AreNobodysTarget) {
    Battlefield game;
    LaunchDrone("Drone", PointAt({0, 2, 0}));
    CloneFactory::CreatePet({.Prefab = Template<Pet>::Load("templates/pets/Pet"),
                             .TeleportDestinationType = TeleportDestinationType::Arena,
                             .Armor = Template<Armor>::Load("templates/pets/Dragon"),
                             .PetData = std::make_shared<Collar>()});
    const auto enemy = game.Spawn({.position = {1, 0, 0}, .prefab = "Fighter", .hp = 1000});
    game.Run(1);
    // The lost health proves that the companions were close and fighting, so the missing enemy
    // below is a real refusal to target them and not a lack of contact.
    EXPECT_LT(HpOf(enemy), 1000);
    EXPECT_FALSE(enemy->EnemyData().Enemy());
}

double Count(const std::string& id) {
    return InventoryManager::GetItemCount(id);
}

/// The shipped base, with these buildings on offer from the start.
Battlefield::Setup Offering(const std::vector<std::string>& buildings) {
    Battlefield::Setup setup;
    for (const std::string& id : buildings) {
        const std::string file = "buildings/" + id + ".yaml";
        std::string asset = Battlefield::Shipped(file);
        // Cuts the whole block of conditions out of the text. It begins at the key, indented by
        // two spaces, takes the rest of that line and then each following line indented by at
        // least four, and so ends before the next key. The file must contain the key, since erase
        // throws when it was not found.
        const std::size_t start = asset.find("  ShowPlaceConditions:");
        std::size_t end = asset.find('\n', start) + 1;
        while (asset.compare(end, 4, "    ") == 0) end = asset.find('\n', end) + 1;
        setup.content[file] = asset.erase(start, end - start);
    }
    return setup;
}

void StandBefore(const std::string& building, float distance = 3.4f) {
    // The player is put in front of the building along z. The default is near enough to buy and to
    // load; a larger distance keeps the player from doing either.
    const Vec3 position = Battlefield::Find("Buildings/" + building).Position();
    GameController::Instance().Player().Owner().SetPosition(position - Vec3(0, 0, distance));
}

void Buy(Battlefield& game, const std::string& id) {
    const auto& building = game.Find<BuildingBase>("Buildings/" + id);
    // Pays in exactly the price, so the purchase itself leaves the inventory as it was. A failed
    // ASSERT ends only this helper and not the test that called it.
    InventoryManager::AddToItem(building.Asset().Cost);
    StandBefore(id);
    ASSERT_TRUE(game.RunUntil([&] { return building.IsBuilt(); })) << id;
}

float Ammunition() {
    // The turret's load is kept as its health, so this saved number and the health of the turret
    // tell the same story.
    return Battlefield::Find<TurretBuilding>("Buildings/Turret").State()->CurrentHp;
}

Turret& TheTurret() {
    // Looked up anew at each call because a relaunch replaces the turret. With none on the field,
    // at() throws.
    return *Battlefield::All<Turret>().at(0);
}

TEST(TurretBuilding, IsFedDrainsKeepsItsLoadAndIsRefilledByAVideo) {
    Battlefield game(Offering({"Turret"}));
    EXPECT_THAT(game.All<Turret>(), IsEmpty());
    Buy(game, "Turret");
    EXPECT_EQ(Count("Ammo"), 60);
    EXPECT_EQ(TheTurret().Position(), game.Find("Turret/Stage/Model").Position() + Vec3(-0.45f, 1.55f, 0.35f));
    // In 31 seconds all 60 go over from the inventory and 5 of them are used up, which leaves 55.
    game.Skip(31);
    EXPECT_EQ(Count("Ammo"), 0);
    EXPECT_EQ(Ammunition(), 55);
    EXPECT_FALSE(game.IsShown("VideoOffer/Pop/Press"));

    // The load is saved and does not drain during the absence, so it is still 55.
    game.Relaunch(1000);
    EXPECT_EQ(HpOf(TheTurret().Data()), 55);

    StandBefore("Turret");
    // Killing the turret empties it. With no ammunition in the inventory either, standing in front
    // of it cannot help, and the video is the only source left.
    game.Kill(*TheTurret().Data());
    game.Skip(2);
    EXPECT_EQ(Ammunition(), 0);
    game.WatchVideo("VideoOffer/Pop/Press");

    game.Step(2);
    game.Skip(10);
    EXPECT_EQ(Count("Ammo"), 0);
    // More than the 55 from before, so the video filled the turret afresh and did not merely bring
    // back the old load.
    EXPECT_GT(HpOf(TheTurret().Data()), 55);
    EXPECT_FALSE(TheTurret().Data()->Health().IsDie());
}

TEST(Turret, AimsOnlyOnceTurnedShootsIntoTheArenaAndSleepsWhenEmpty) {
    Battlefield game(Offering({"Turret"}));
    Buy(game, "Turret");
    game.Skip(3);
    const Turret& turret = TheTurret();
    const auto far = game.Spawn({.position = {-10, 0, 10}});
    // The 1000 health lets this enemy outlast the test, so its loss can be counted in whole shots.
    const auto near = game.Spawn({.position = {-5, 0, -10}, .hp = 1000});
    game.Step(2);
    // The line is hidden while the turret still turns. One second later it shows, and exactly one
    // shot has been fired.
    EXPECT_FALSE(Shows(turret, "AimLine"));
    game.Run(1);
    EXPECT_TRUE(Shows(turret, "AimLine"));
    EXPECT_EQ(HpOf(near), 1000 - turret.Data()->Damage());

    // At 7 the player is too far away to load the turret again, so it stays empty and neither
    // enemy loses anything more.
    StandBefore("Turret", 7);
    game.Kill(*turret.Data());
    game.Run(3);
    EXPECT_FALSE(Shows(turret, "AimLine"));
    EXPECT_EQ(HpOf(near), 1000 - turret.Data()->Damage());
    EXPECT_EQ(HpOf(far), 100);
}

const std::vector<std::string>& Carried() {
    // A reference into the live state, so it has to be fetched again after a relaunch.
    return Facade::State().InventoryState.PlayerBalloonsItems;
}

std::string PumpText(const std::string& label) {
    return Battlefield::TextOf("BunnyPump/Stage/" + label);
}

TEST(BalloonPump, ReloadsByTheWallClockUpToItsCapUnlessAVideoIsWatched) {
    Battlefield game(Offering({"BunnyPump"}));
    EXPECT_EQ(Count("BunnyBalloon"), 0);
    Buy(game, "BunnyPump");
    game.Skip(3);
    EXPECT_THAT(Carried(), ElementsAre("BunnyBalloon"));
    // The video gives the second balloon at once, without the wait for a reload.
    game.WatchVideo("VideoOffer/Pop/Press");

    game.Step(2);
    game.Skip(2);
    EXPECT_THAT(Carried(), SizeIs(2));

    game.Relaunch(15);
    EXPECT_THAT(Carried(), SizeIs(2));
    EXPECT_EQ(PumpText("Count"), "0/3");
    // The remaining time is in the twenties, so the 15 spent away were counted towards the reload.
    EXPECT_THAT(PumpText("Reload/Time"), testing::StartsWith("0:2"));

    // Each 46 seconds add one balloon until the third. The fourth round shows that the cap of 3
    // holds, and the reload display is then hidden.
    for (const char* count : {"1/3", "2/3", "3/3", "3/3"}) {
        game.Skip(46);
        EXPECT_EQ(PumpText("Count"), count);
    }
    EXPECT_FALSE(game.IsShown("BunnyPump/Stage/Reload"));

    // The back has room for one, and the pump makes that good at once.
    StandBefore("BunnyPump");
    game.Skip(3);
    EXPECT_THAT(Carried(), SizeIs(3));
    EXPECT_EQ(PumpText("Count"), "3/3");
    // None is still on its way, so the three on the back are all there are and the count is final.
    EXPECT_EQ(InventoryManager::FlightBalloonCount(), 0);
}

TEST(BalloonPump, EachKindGoesFromItsPumpToTheBackToTheVat) {
    Battlefield game(Offering({"BunnyPump", "BeePump", "SharkPump", "BalloonVat"}));
    for (const char* pump : {"BunnyPump", "BeePump", "SharkPump"}) {
        Buy(game, pump);
        // Gives each balloon time to reach the back before the next pump is bought, which fixes
        // the order checked below.
        game.Skip(3);
    }
    EXPECT_THAT(Carried(), ElementsAre("BunnyBalloon", "BeeBalloon", "SharkBalloon"));
    Buy(game, "BalloonVat");
    game.Skip(6);
    EXPECT_THAT(Carried(), IsEmpty());
    // More than one is asked for, because a lone player on that side would not show that the vat
    // had sent out clones.
    EXPECT_THAT(game.Side(CloneSide::Player), SizeIs(testing::Gt(1u)));
}

}  // namespace
}  // namespace game
