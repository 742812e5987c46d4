/*
 * Runs the whole game headless on small made-up gear and checks how the player moves, fights,
 * dies, upgrades and changes areas. The fixture first builds the game from in-memory content and
 * then puts the player on an empty stretch of road; the tests act through posted touches, direct
 * damage or inventory changes, let frames pass, and read the results from the unit's data and the
 * live scene. Targets are unmoving dummies registered like other units, so a loss of health shows
 * which attack landed. Time matters throughout: many checks come in pairs, just before and just
 * after the moment at which something is due.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/effects/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/Joystick.h"
#include "game/base/teleports/Teleport.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ai/PlayerData.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/player/CameraShaker.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/battle/projectiles/LaserBeam.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/projectiles/ProjectileFactory.h"
#include "game/battle/projectiles/Rocket.h"
#include "game/battle/projectiles/RocketHolder.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/scene/CameraController.h"
#include "game/startup/GameController.h"
#include "game/ui/windows/UIWindowsController.h"
#include "support/TestGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using Area = TeleportDestinationType;

/// On the base's road, where nobody else comes.
const Vec3 Spot(0, 0, -40);

// A place to stand with no collider: the attack position is the object's own point from whatever
// side it is asked, so distances to a dummy are plain distances between points and the tests'
// offsets can be taken literally.
struct Post : Component, IPositionHolder {
    Vec3 GetPosition() const override { return Position(); }
    Vec3 GetForward() const override { return Axis::Forward; }
    Object& GetTransform() const override { return Owner(); }
    Vec3 GetAttackPosition(Vec3 /*from*/) const override { return Position(); }
    void SetPosition(Vec3 position) override { Owner().SetPosition(position); }
};

/// An enemy that stands still and takes it.
struct Dummy : PlayerData {
    using PlayerData::PlayerData;
    bool IsPlayer() const override { return false; }
    // Counted down from the maximum, so a dummy that has been killed reports its whole maximum as
    // lost.
    float Lost() const { return Health().MaxHp() - Health().CurrentHp(); }
};

// The figures are chosen so that results can be told apart. The tests expect the player to have
// 1.5 times what the gear gives: Mail's 100 makes 150 hit points, Stick's 10 makes 15 damage,
// Spear's 30 makes 45. Sweeper names no damage of its own. In each upgrade track the order of
// Datas is the order of climbing, so Spear stands behind Axe although its own condition is a
// different one.
test::Files Gear() {
    return {{"Mail.yaml", "{ template: templates/armours/Recruit, Armor: { _hp: 100 } }"},
            {"Plate.yaml", "{ template: Mail, Armor: { _hp: 200 } }"},
            {"Mech.yaml", R"(
template: models/Character
RobotArmor: { _hpMultiplier: 3, _animator: ., _weaponParent: WeaponPoint })"},
            {"Swish.yaml", "{ template: templates/effects/HitSparks, name: Swish, CustomEffect: { _lifeTime: 60 } }"},
            {"Stick.yaml", "Weapon: { _damage: 10, _startAttackEffectDatas: [{ Effect: Swish, SpawnPoint: . }] }"},
            {"Axe.yaml", "Weapon: { _damage: 20, _attackDelay: 0.5 }"},
            {"Spear.yaml", "Weapon: { _damage: 30 }"},
            {"Pick.yaml", "Weapon: { _damage: 2, _weaponType: Mining }"},
            {"Bonus.yaml", "BonusWeapon: { _damageMultiplier: 2 }"},
            {"Fan.yaml", "name: Fan\nRobotCone: {}"},
            {"Sweeper.yaml",
             "RobotWeapon: { _attackType: Cone, _attackRadius: 3, _attackAngle: 45, _robotConePrefab: Fan }"},
            {"Staff.yaml", R"(
Weapon:
  _damage: 8
  _projectileType: LightningBolt
  _lightningBoltData: { StepRange: 2, StepCount: 2.5, DamageStepFade: 0.5, LightningTime: 0.1,
                        LightningPrefab: templates/projectiles/Lightning })"},
            {"Arrow.yaml", "CrossbowProjectile: { _lifeTime: 1 }"},
            {"Bow.yaml", "Weapon: { _damage: 4, _attackRadius: 5, _projectileType: Bullet, _bulletPrefab: Arrow }"},
            {"Launcher.yaml", "RocketHolder: { _cooldown: 2, rocketPrefab: templates/projectiles/Rocket }"},
            {"templates/map/Upgrades.yaml", R"(
UpgradeController:
  _armorData:
    Default: Mail
    Datas: [{ New: Plate, UnlockConditionData: { ReachedGemCountConditionData: { _count: 5000 } } }]
  _weaponData:
    Default: Stick
    Datas:
      - { New: Axe, UnlockConditionData: { ReachedCoinCountConditionData: { _count: 5000 } } }
      - { New: Spear, UnlockConditionData: { ReachedGemCountConditionData: { _count: 1000 } } }
  _miningWeaponData: { Default: Pick }
  _miningCloneArmorData: { Default: templates/armours/Miner }
  _miningCloneWeaponData: { Default: templates/weapons/StonePickaxe }
  _bigCloneArmorData: { Default: Mail }
  _bigCloneWeaponData: { Default: Stick }
  _smallCloneArmorData: { Default: Mail }
  _smallCloneWeaponData: { Default: Stick })"}};
}

// The game is a member and so is complete before the constructor's body moves the player. The
// static helpers look the player up through the controller at each call and keep nothing, which
// lets them be used again after a relaunch has built a new one.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() { Place(Spot); }

    static Player& Hero() { return GameController::Instance().Player(); }
    static UnitData& Data() { return *Hero().Data(); }
    static void Place(Vec3 position) { Data().PositionHolder().SetPosition(position); }
    static Animator& Figure() { return Hero().Owner().GetAllInChildren<Armor>().back()->Animator(); }
    // Instantiated objects carry the "(Clone)" suffix, so this counts copies in the scene and not
    // the templates they were made from.
    static std::size_t Count(const std::string& name) { return World::Current().FindByTail(name + "(Clone)").size(); }
    // A million points with no attacker: more than any health used here, and credited to nobody.
    static void Kill(const Target& victim) { DamageManager::Damage(nullptr, victim, 1e6f, {}); }

    // Puts the weapon on as buff equipment with no armour given, which overrides the upgrade
    // track's weapon. Passing two empty values to the same call takes it off again.
    static void Wield(std::string_view weapon) {
        UpgradeController::Instance().SetBuffEquip({}, {Template<Weapon>::Load(weapon)});
    }

    // The offset is from Spot, not from the player. The dummy is tagged as standing on the arena
    // although it is on the base's road, since searches go by the tag. Its health is respawned
    // after the maximum is set; otherwise it would not start full at the requested number.
    static std::shared_ptr<Dummy> AddEnemy(Vec3 offset, float hp = 1000) {
        Post& post = Object::Create("Dummy").Add<Post>();
        post.SetPosition(Spot + offset);
        auto enemy =
            std::make_shared<Dummy>(std::make_shared<Health>(), post, CloneSide::Enemy1, CloneTargetType::Clone, 0, 0);
        enemy->SetCenterPoint(post.Owner());
        enemy->SetTeleportDestinationType(Area::Arena);
        enemy->Health().SetBaseMaxHp(hp);
        enemy->Health().RespawnWithMaxHp();
        CloneController::Instance().AddUnit(enemy);
        return enemy;
    }

    /// Holds the joystick there until the next call.
    void Steer(Vec2 deflection) {
        const Joystick& joystick = *World::Current().FindAll<Joystick>().front();
        // The touch begins once and is remembered, and later calls drag the same thumb from its
        // starting point. It is never lifted: Steer({}) brings it back to the centre, which is how
        // the tests let the player stop.
        if (!_thumb) {
            _thumb = joystick.FindFreePoint();
            Input::Post(Touch{.phase = TouchPhase::Began, .position = *_thumb});
        }
        Input::Post(Touch{.phase = TouchPhase::Moved, .position = *_thumb + joystick.DragFor(deflection)});
        game.Step(2);
    }

    Vec3 TravelIn(double seconds) {
        const Vec3 from = Hero().Position();
        game.Run(seconds);
        return Hero().Position() - from;
    }

    // The loss is captured when the call is made, so damage from before does not count and the
    // function can be called repeatedly on one dummy. It gives up at the limit of 2 and then
    // returns false, which some tests expect.
    bool RunUntilHit(const Dummy& enemy) {
        return game.RunUntil([&, lost = enemy.Lost()] { return enemy.Lost() > lost; }, 2);
    }

    // Adds to the gear a booth whose trigger stays hidden until 100 gems have been reached and
    // which opens the potion window for a player inside it.
    static test::Files Content() {
        test::Files files = Gear();
        files["Booth.yaml"] = R"(
children:
  - name: Trigger
    SphereCollider: { trigger: true, layer: PlayerZone }
    PlayerChecker: {}
    StartModeTrigger:
      _windowType: BuyPotionPanel
      _checker: .
      _showConditions: [ReachedGemCountConditionData: { _count: 100 }])";
        return files;
    }

    test::TestGame game{{.content = Content()}};

private:
    std::optional<Vec2> _thumb;
};

// A push of 0.09 is inside the dead zone and moves nothing. A push of (0.3, 0.4) has length 0.5,
// so half of the full 6 m/s: in 0.5 s that is 1.5 m, or 0.9 along x and 1.2 along z. The heading
// is the arctangent of 0.3 / 0.4, about 36.9 degrees.
TEST_F(PlayerTest, WalksAsFarAsTheJoystickIsPushedOutsideItsDeadZone) {
    Steer({0, 0.09f});
    EXPECT_EQ(TravelIn(0.2), Vec3());
    EXPECT_FALSE(Hero().IsMoving());

    Steer({0.3f, 0.4f});
    EXPECT_LT(glm::distance(TravelIn(0.5), Vec3(0.9f, 0, 1.2f)), 0.02f);
    EXPECT_NEAR(Yaw(Hero().Owner().Rotation()), 36.9f, 0.5f);
    EXPECT_EQ(Figure().CurrentState(), "Run");

    Steer({});
    EXPECT_EQ(Figure().CurrentState(), "Idle");

    // A place far off the map and below its ground: the player has to be brought back to the spawn
    // point without dying first.
    Place({100, -4, 100});
    game.Run(0.5);
    EXPECT_LT(glm::distance(Hero().Position(), GameController::Instance().PlayerSpawnPoint().Position()), 0.1f);
}

TEST_F(PlayerTest, AWindowTriggerAppearsOpensItsWindowAndStopsThePlayerUntilItCloses) {
    Template<>::Load("Booth").Instantiate(Spot + Vec3(0, 0.5f, 1.5f));
    EXPECT_FALSE(game.IsShown("Booth(Clone)/Trigger"));
    InventoryManager::AddToItem("Gem", 100);

    Steer({0, 1});
    game.Run(0.3);
    auto& checker = game.Find<PlayerChecker>("Booth(Clone)/Trigger");
    EXPECT_TRUE(checker.HasPlayer());
    EXPECT_TRUE(game.IsShown("PotionPanel"));
    // Pushed again while the window is open, so that standing still is the window's doing and not
    // the lack of a new touch.
    Steer({0, 1});
    EXPECT_EQ(TravelIn(0.2), Vec3());
    EXPECT_FALSE(Hero().IsMoving());

    UIWindowsController::Instance().HideCurrentWindow(false, true);
    // The same thumb works at once after closing. At 0.9 of 6 m/s the player covers about 2.7 m in
    // half a second, enough to walk out of the trigger, which must then forget it.
    Steer({0, 0.9f});
    EXPECT_GT(TravelIn(0.5).z, 2);
    EXPECT_FALSE(checker.HasPlayer());
}

// One frame rate is well above and one below the usual 60, and neither divides it evenly. If the
// camera or the player moved in fixed steps without smoothing, single frames would show jumps or
// standstills even though the average speed was right.
TEST_F(PlayerTest, TheCameraKeepsStepAtAnyFrameRateAndComesToRestAfterAShake) {
    const Object& lens = CameraController::Instance().Camera().Owner();
    for (const double frame : {1.0 / 144, 1.0 / 47}) {
        Place({0, 0, -46});
        Steer({0, 1});
        game.Run(1.5);
        // A few frames at the new length pass before the offset is taken, so that the change of
        // rate itself is not measured.
        for (int settle = 0; settle < 3; ++settle) game.App().Step(frame);
        const Vec3 offset = lens.Position() - Hero().Position();
        for (int step = 0; step < 30; ++step) {
            const Vec3 before = lens.Position();
            game.App().Step(frame);
            // At 6 m/s the lens must advance about 0.042 m in a frame of 1/144 s and about 0.128 m
            // in one of 1/47 s.
            ASSERT_NEAR(lens.Position().z - before.z, 6 * frame, 0.002);
            ASSERT_LT(glm::distance(lens.Position() - Hero().Position(), offset), 0.005f);
        }
    }

    const Vec3 rest = lens.Forward();
    // The second shake begins 0.12 s into the first, while the lens is still tilted. A shaker that
    // took the current pose as its rest would end askew, which the last check would show.
    // Directions are compared, not positions, because the joystick is still held forward.
    for (int shake = 0; shake < 2; ++shake) {
        CameraController::Instance().CameraShaker().Shake();
        game.Run(0.12);
        EXPECT_GT(AngleBetween(lens.Forward(), rest), 0.5f);
    }
    game.Run(1.7);
    EXPECT_LT(glm::distance(lens.Forward(), rest), 1e-4f);
}

// The wait before coming back is about two seconds: after 1.8 s and a few frames the body still
// lies there, and 0.3 s later the player stands at the spawn point. The dummy a metre away must
// lose nothing meanwhile, as the dead do not attack.
TEST_F(PlayerTest, TheDeadLieStillAndComeBackAtTheSpawnPointWithOneHitPoint) {
    const auto enemy = AddEnemy({0, 0, 1});
    Data().SetTeleportDestinationType(Area::Arena);
    game.Step(5);
    Kill(Hero().Data());
    // A window that comes and goes meanwhile neither raises the body nor lets it be steered.
    ASSERT_TRUE(UIWindowsController::Instance().TryShow(UIWindowType::BuyPotionPanel));
    game.Step(2);
    EXPECT_EQ(Figure().CurrentState(), "Die");
    UIWindowsController::Instance().HideCurrentWindow(false, true);
    Steer({1, 0});
    EXPECT_EQ(TravelIn(1.8), Vec3());
    EXPECT_EQ(Figure().CurrentState(), "Die");
    EXPECT_EQ(enemy->Lost(), 0);

    game.Run(0.3);
    EXPECT_LT(glm::distance(Hero().Position(), GameController::Instance().PlayerSpawnPoint().Position()), 0.1f);
    EXPECT_EQ(Data().Health().CurrentHp(), 1);
    // The player died tagged for the arena but comes back in the base, so the tag has to change
    // along with the position.
    EXPECT_EQ(Data().TeleportDestinationType(), Area::Base);
    EXPECT_EQ(Figure().CurrentState(), "Idle");

    Place(Spot);
    // Death must not leave attacking switched off: put back beside the dummy, the player hits it
    // again.
    EXPECT_TRUE(RunUntilHit(*enemy));
}

// An upgrade during the wait revives the player with full health. When the wait would have ended,
// that health must still be 150 and not be cut to the single point of an ordinary return.
TEST_F(PlayerTest, OneWhoIsRevivedWhileWaitingKeepsTheHealthAndComesBackOnce) {
    Kill(Hero().Data());
    game.Skip(1);
    UpgradeController::Instance().NotifyOnUpgrade();
    game.Skip(1.2);
    EXPECT_EQ(Data().Health().CurrentHp(), 150);

    Kill(Hero().Data());
    game.Skip(1);
    UpgradeController::Instance().NotifyOnUpgrade();
    // Killed again one second after the first death. At the next check 2.5 s have passed since the
    // first death but 1.5 s since the second, so a wait left over from the first would already
    // have raised the player. At 2.2 s after the second death the return is due.
    Kill(Hero().Data());
    game.Skip(1.5);
    EXPECT_TRUE(Data().Health().IsDie());
    game.Skip(0.7);
    EXPECT_FALSE(Data().Health().IsDie());
}

TEST_F(PlayerTest, TracksClimbInOrderAndDressThePlayerAgainAfterARelaunch) {
    int upgrades = 0;
    const Subscription counting = UpgradeController::Instance().OnUpgrade.Subscribe([&] { ++upgrades; });
    EXPECT_EQ(Data().Health().MaxHp(), 150);
    EXPECT_EQ(Data().Damage(), 15);

    InventoryManager::AddToItem("Gem", 1000);
    EXPECT_EQ(upgrades, 0) << "the second step waits for the first";
    // Leaves 50 of 150, so the full health seen below proves that an upgrade also heals.
    Data().Health().Add(-100);
    // The coins unlock Axe, and Spear behind it has had its gems since before. Both steps are
    // climbed in one go with a single notification, and the damage is Spear's: 30 * 1.5 = 45.
    InventoryManager::AddToItem("Coin", 5000);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Data().Damage(), 45);
    EXPECT_EQ(Data().Health().CurrentHp(), 150);

    // Brings the gems to 5000 and so unlocks Plate. Ordinary clones share the better armour, while
    // the miners' track has just its default and stays with it.
    InventoryManager::AddToItem("Gem", 4000);
    const UpgradeController& tracks = UpgradeController::Instance();
    EXPECT_EQ(tracks.GetCloneArmor(CloneTargetType::Clone)->Hp(), 200);
    EXPECT_EQ(tracks.GetCloneArmor(CloneTargetType::MiningObject), Template<Armor>::Load("templates/armours/Miner"));
    game.Step();
    // Inactive objects are counted too, so an old suit that was merely hidden would be found.
    EXPECT_EQ(Hero().Owner().GetAllInChildren<Armor>(Include::Inactive).size(), 1u);

    game.Skip(10);
    game.Relaunch();
    EXPECT_EQ(Data().Health().MaxHp(), 300);
    EXPECT_EQ(Data().Damage(), 45);
}

// The bonus weapon doubles the player's own 15 to 30, and the robot's armour triples the player's
// own 150 to 450. The robot's sweep likewise takes its 15 from the player's Stick.
TEST_F(PlayerTest, BonusAndRobotGearGrowFromThePlayersOwn) {
    Hero().SetBonusWeapon(Template<Weapon>::Load("Bonus"));
    EXPECT_EQ(Data().Damage(), 30);
    Hero().SetBonusWeapon({});

    UpgradeController::Instance().SetBuffEquip(Template<Armor>::Load("Mech"), {Template<Weapon>::Load("Sweeper")});
    EXPECT_EQ(Data().Health().MaxHp(), 450);
    const std::vector enemies{AddEnemy({0, 0, 1}), AddEnemy({1, 0, 2}), AddEnemy({2, 0, 1}), AddEnemy({0, 0, 4})};
    EXPECT_FALSE(RunUntilHit(*enemies[0])) << "it sweeps only on the arena";
    Data().SetTeleportDestinationType(Area::Arena);
    ASSERT_TRUE(RunUntilHit(*enemies[0]));
    // Sweeper reaches 3 m and 45 degrees to either side. The dummy at (1, 2) is 2.24 m away at 27
    // degrees and is hit; the one at (2, 1) is as near but at 63 degrees; the last is straight
    // ahead but 4 m away.
    EXPECT_THAT((std::vector{enemies[1]->Lost(), enemies[2]->Lost(), enemies[3]->Lost()}), ElementsAre(15, 0, 0));
    EXPECT_EQ(Count("Fan"), 1u);

    UpgradeController::Instance().SetBuffEquip({}, {});
    // Taking the gear off must also remove the cone's object from the scene, which is given two
    // frames.
    game.Step(2);
    EXPECT_EQ(Count("Fan"), 0u);
    EXPECT_EQ(Data().Health().MaxHp(), 150);
}

TEST_F(PlayerTest, TurnsToAnEnemyOnlyOnTheArenaAndRestsForTheWeaponsDelay) {
    // Placed behind the player, so a hit requires turning round first.
    const auto enemy = AddEnemy({0, 0, -1.5f});
    EXPECT_FALSE(RunUntilHit(*enemy));
    Data().SetTeleportDestinationType(Area::Arena);

    // Axe has an _attackDelay of 0.5 and is expected to strike 0.5 s less often than Stick, which
    // sets none.
    for (const auto& [weapon, period] : {std::pair{"Stick", 0.6}, {"Axe", 1.1}}) {
        Wield(weapon);
        ASSERT_TRUE(RunUntilHit(*enemy));
        const float lost = enemy->Lost();
        // Brackets the next blow by 0.06 s on both sides: for Stick nothing by 0.54 s and exactly
        // one blow by 0.66 s.
        game.Run(period - 0.06);
        EXPECT_EQ(enemy->Lost(), lost) << weapon;
        game.Run(0.12);
        EXPECT_EQ(enemy->Lost(), lost + Data().Damage()) << weapon;
    }
}

TEST_F(PlayerTest, AnAttackLogicThatIsReplacedInsideItsOwnCallStartsNothingMore) {
    // Starts with the pick in hand, so the weapon has to be changed when the enemy shows up. Swish
    // lives for 60 s, so an attack started twice during the change would still show two of them.
    Data().WeaponsHolder()->Show(WeaponType::Mining);
    const auto enemy = AddEnemy({0, 0, 1}, 15);
    game.Step(5);
    EXPECT_EQ(Count("Swish"), 1u);

    // The dummy's 15 points are one blow of Stick. Its death swaps the weapon from inside the blow
    // that killed it, so the attack logic is replaced while its own call is still running.
    // Afterwards the figure must not hang in its attack, and the new weapon must work.
    const Subscription upgrading = enemy->Health().OnDie.Subscribe([](const Target&) { Wield("Spear"); });
    ASSERT_TRUE(RunUntilHit(*enemy));
    game.Run(1);
    EXPECT_FALSE(Figure().GetBool("IsAttack"));
    EXPECT_TRUE(RunUntilHit(*AddEnemy({0, 0, 1})));
}

// The dummies stand 1.5 m apart, within the StepRange of 2. The first takes 8 * 1.5 = 12 and each
// further one half of the one before: 12, 6, 3. A StepCount of 2.5 allows two jumps past the first
// and not a third, so the fourth is spared although it is near enough.
TEST_F(PlayerTest, LightningFadesAlongItsChainAndStopsAtItsLimitOrAGap) {
    Wield("Staff");
    std::vector<std::shared_ptr<Dummy>> row;
    for (const float z : {1.5f, 3.0f, 4.5f, 6.0f}) row.push_back(AddEnemy({0, 0, z}));
    const auto losses = [&] { return std::vector{row[0]->Lost(), row[1]->Lost(), row[2]->Lost(), row[3]->Lost()}; };

    ASSERT_TRUE(RunUntilHit(*row[0]));
    EXPECT_THAT(losses(), ElementsAre(12, 6, 3, 0));
    EXPECT_EQ(Count("Lightning"), 3u);

    // With the second dummy out of the arena, the next one is 3 m from the first, beyond the range
    // of 2. The chain ends after one bolt, and the earlier bolts must have vanished by then.
    row[1]->SetTeleportDestinationType(Area::Base);
    ASSERT_TRUE(RunUntilHit(*row[0]));
    EXPECT_THAT(losses(), ElementsAre(24, 6, 3, 0));
    EXPECT_EQ(Count("Lightning"), 1u);
}

TEST_F(PlayerTest, ABoltFollowsItsTargetAndSticksUnlessEitherDiesFirst) {
    Wield("Bow");
    // Fires a bolt by hand, as the targets at 9 m are beyond the bow's radius of 5, and returns
    // while it is still in flight. The Ref turns false once the bolt has been destroyed.
    const auto shootAt = [&](const std::shared_ptr<Dummy>& enemy) {
        const Weapon& bow = *Data().WeaponsHolder()->CurrentWeapon();
        const Ref<Projectile> bolt = ProjectileFactory::CreateProjectile(bow.BulletPrefab(), bow, *enemy);
        bolt->StartMovement(Hero().Data(), enemy, true);
        game.Run(0.1);
        return bolt;
    };

    // Bow deals 4 * 1.5 = 6, exactly this dummy's health. A bolt that kills must disappear instead
    // of sticking to the body.
    const auto near = AddEnemy({0, 0, 4}, 6);
    EXPECT_TRUE(RunUntilHit(*near));
    game.Step(2);
    EXPECT_EQ(Count("Arrow"), 0u);

    const auto far = AddEnemy({0, 0, 9});
    const Ref<Projectile> stuck = shootAt(far);
    // Moved while the bolt is in the air, so only a bolt that steers after its target can land.
    far->PositionHolder().SetPosition(Spot + Vec3(8, 0, 0));
    EXPECT_EQ(far->Lost(), 0);
    game.Run(0.2);
    EXPECT_EQ(far->Lost(), 6);
    far->PositionHolder().SetPosition(Spot + Vec3(9, 0, 0));
    // No frame passes between the move and the check: a stuck bolt is carried along by its target.
    EXPECT_LT(glm::distance(stuck->Position(), far->CenterPoint()->Position()), 0.01f);
    game.Run(0.8);
    // By now 1.1 s have passed since the shot, more than Arrow's _lifeTime of 1.
    EXPECT_FALSE(stuck);

    const auto removed = AddEnemy({0, 0, 9});
    const Ref<Projectile> lost = shootAt(removed);
    CloneController::Instance().RemoveUnit(*removed);
    // One bolt loses its target together with the point it flies to, and the other loses its
    // shooter. Both must go without dealing damage, so the sum stays at the 6 from before.
    removed->CenterPoint()->Destroy();
    const Ref<Projectile> orphan = shootAt(far);
    Kill(Hero().Data());
    game.Run(0.3);
    EXPECT_FALSE(lost || orphan);
    EXPECT_EQ(far->Lost() + removed->Lost(), 6);
}

TEST_F(PlayerTest, RocketsLeaveOnlyForEnemiesAndFindAnotherWhenTheirsDies) {
    RocketHolder& launcher = Template<RocketHolder>::Load("Launcher").Instantiate(Spot + Vec3(0, 2, 0));
    launcher.Init(Hero().Data());
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            // Whoever has walked onto the real arena would draw the rockets off.
            for (const auto& unit : CloneController::Instance().GetUnits(Area::Arena)) {
                if (unit->PositionHolder().GetPosition().z > -20) unit->SetTeleportDestinationType(Area::Base);
            }
            // The holder is not part of the player here, so nothing else updates it: the test does
            // so once a frame.
            launcher.DoUpdate();
            game.Step();
        }
    };

    run(130);
    EXPECT_EQ(Count("Rocket"), 0u);
    const auto first = AddEnemy({0, 0, 10});
    run(8);
    EXPECT_EQ(Count("Rocket"), 1u);
    run(35);
    EXPECT_EQ(Count("Rocket"), 3u);
    // Behind the launcher, opposite to the first target. All three rockets are still in the air
    // when the first dummy dies, and each of them has to turn round and hit this one.
    const auto second = AddEnemy({0, 0, -4});
    Kill(first);
    run(80);
    EXPECT_EQ(second->Lost(), 3 * Data().Damage());
}

// The distance is measured from the arena's centre along the road: 13 is on the arena's side of
// the gate and 18 on the base's. The longer stride checks that a fast walker cannot step across a
// boundary unnoticed.
TEST_F(PlayerTest, WhoeverPassesAGateOrTurnsBackInItIsTaggedForTheSideTheyEndOn) {
    for (const float stride : {0.15f, 0.45f}) {
        float distance = 13;
        const auto walkTo = [&](float goal) {
            // Exact comparison is fine here because MoveTowards lands on the goal itself once it
            // is within a stride.
            while (distance != goal) {
                distance = MoveTowards(distance, goal, stride);
                Place({0, 0, -distance});
                Data().Health().RespawnWithMaxHp();
                game.Step();
            }
            return Data().TeleportDestinationType();
        };
        Data().SetTeleportDestinationType(Area::Arena);
        for (const auto& [home, area] : {std::pair{18.0f, Area::Base}, {13.0f, Area::Arena}}) {
            ASSERT_EQ(walkTo(home), area);
            for (const float turningPoint : {14.2f, 14.8f, 15.4f, 16.2f, 16.9f}) {
                walkTo(turningPoint);
                // Coming from the base, someone at 14.2 has gone far enough to be tagged for the
                // arena, and coming from the arena, someone at 16.9 for the base. The points
                // between may carry either tag, but back home the tag must be right again.
                if ((area == Area::Base && turningPoint < 14.4f) || (area == Area::Arena && turningPoint > 16.6f)) {
                    EXPECT_NE(Data().TeleportDestinationType(), area);
                }
                ASSERT_EQ(walkTo(home), area) << turningPoint;
            }
        }
    }
}

// Half a second at 6 m/s would carry the player from 13 to 16, but the gate holds it near 14.5.
// From there it must still be able to hurt a fighter that starts at 21, behind the gate.
TEST_F(PlayerTest, AnEnemyGateStopsThePlayerWhereThoseWhoComeOutCanBeFought) {
    for (const Vec3& outward : {Axis::Forward, Axis::Right, -Axis::Right}) {
        Place(outward * 13.0f);
        Data().SetTeleportDestinationType(Area::Arena);
        Data().Health().RespawnWithMaxHp();
        Steer({outward.x, outward.z});
        game.Run(0.5);
        Steer({});
        EXPECT_NEAR(glm::dot(Hero().Position(), outward), 14.5f, 0.3f);

        const auto enemy = test::Battlefield::Spawn(
            {.position = outward * 21.0f, .prefab = "Fighter", .hp = 9999, .area = Area::Base});
        EXPECT_TRUE(game.RunUntil([&] { return !enemy->Health().IsFullHp(); }, 5));
        // Removed before the next direction, so that it cannot follow the player there.
        Kill(enemy);
    }
}

TEST_F(PlayerTest, ATeleportTakesOnlyAPlayerWhoStays) {
    auto& teleport = game.Find<Teleport>("TeleportUp");
    teleport.Show();
    int trips = 0;
    const Subscription counting = teleport.OnTeleported.Subscribe([&](TeleportBeacon&) { ++trips; });

    // Each visit of 0.6 s is long enough to start the progress but not to finish it, and leaving
    // must hide it again. The second round shows that an abandoned attempt can be started anew.
    for (int visit = 0; visit < 2; ++visit) {
        Place(teleport.Position());
        game.Run(0.6);
        EXPECT_TRUE(game.IsShown("TeleportUp/Sign/Progress"));
        Place(Spot);
        game.Run(0.6);
        EXPECT_FALSE(game.IsShown("TeleportUp/Sign/Progress"));
    }
    EXPECT_EQ(trips, 0);

    Place(teleport.Position());
    game.Run(2.2);
    EXPECT_EQ(trips, 1);
    EXPECT_LT(glm::distance(Hero().Position(), teleport.ToPoint().Position()), 0.1f);
    EXPECT_EQ(Data().TeleportDestinationType(), Area::SecondFloor);
}

TEST(LaserBeamTest, ItsEffectSitsShortOfTheFarEnd) {
    test::TestApp app = test::TestApp::WithScene(R"(
- name: Beam
  LineRenderer: {}
  LaserBeam: { _laser: ., _hitEffect: Sparks, _hitOffset: 0.5 }
  children: [{ name: Sparks }])");
    // The line runs to x = 5 in full, while the effect sits 0.5 back along it, at x = 4.5.
    app.Find<LaserBeam>("Beam").Draw({1, 0, 0}, {5, 0, 0});
    EXPECT_EQ(app.Find<LineRenderer>("Beam").End(), Vec3(5, 0, 0));
    EXPECT_LT(glm::distance(app.Find("Sparks").Position(), Vec3(4.5f, 0, 0)), 1e-4f);
}

}  // namespace
}  // namespace game
