// The enemy sides: the clones that their slots and leaders send, the brain that plays for them, and the match.

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/battle/Battlefield.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/conditions/ConditionManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/save/SaveManager.h"
#include "game/settings/Facade.h"

namespace game {
namespace {

using test::Battlefield;
using testing::ElementsAre;
using Area = TeleportDestinationType;
using enum CloneSide;

/// A slot's step, met from that many earned gems on.
std::string SpawnStep(int hp, int gems, float spawnTime = 1) {
    // Doubled braces are how fmt writes single ones. The values fill the text in its own order,
    // time, health, gems, which differs from the order of the parameters.
    return fmt::format(
        R"({{ SpawnTime: {}, EnemyViewAsset: EnemyViews/Recruit, Weapon: templates/weapons/Club, NewHp: {},
        Damage: 1, UnlockConditionData: {{ ReachedGemCountConditionData: {{ _count: {} }} }} }})",
        spawnTime, hp, gems);
}

// Wraps the steps, already joined by commas, into a list with one slot. With a maximum of 0 the
// slot sends no clones itself but its steps still count for leaders.
std::string Slot(const std::string& steps, const std::string& prefab = "Post", int max = 1) {
    return fmt::format(
        "[{{ Prefab: templates/clones/{}, CloneTargetType: Clone, MaxCloneCount: {}, SpawnDatas: [{}] }}]", prefab, max,
        steps);
}

void EarnGems(double total) {
    // The total is set, not added to. Writing the state is followed by an explicit update so that
    // conditions waiting on gems are checked against the new total.
    Facade::State().StatisticState.GemsCount = total;
    ConditionManager::UpdateCondition();
}

std::vector<std::size_t> EnemyCounts() {
    return {Battlefield::Side(Enemy1).size(), Battlefield::Side(Enemy2).size(), Battlefield::Side(Enemy3).size()};
}

// Enemy1 has a negative chance and Enemy2 one of 100, so with a try each second only Enemy2 is
// expected to send leaders.
const std::string Leaders = R"(_spawnCloneLeadersData: { Prefab: templates/clones/Post, CooldawnTrySpawn: 1,
    _probabilities: [{ CloneSide: Enemy1, Probability: -1 }, { CloneSide: Enemy2, Probability: 100 }] })";

TEST(EnemySidesTest, StepsClimbInOrderAndLeadersComeOneLotAtATimeOnceThereIsAStep) {
    // The health numbers tell which step is in force. At 100 gems the climb stops at 20, because
    // the third step asks for 200 and blocks the fourth, although that one asks for only 100. At
    // 200 gems it runs through to 40.
    const std::string steps =
        fmt::format("{}, {}, {}, {}", SpawnStep(10, 100), SpawnStep(20, 100), SpawnStep(30, 200), SpawnStep(40, 100));
    Battlefield game({.slots = Slot(steps, "Post", 0), .brain = "{" + Leaders + "}"});
    // No step has been reached yet, so even a certain leader has nothing to take its strength
    // from.
    game.Skip(2);
    EXPECT_THAT(EnemyCounts(), ElementsAre(0, 0, 0));

    EarnGems(100);
    // Four seconds hold several tries, yet one leader stands: the next has to wait until this one
    // is gone.
    game.Skip(4);
    ASSERT_THAT(EnemyCounts(), ElementsAre(0, 1, 0));
    const auto leader = game.Side(Enemy2).front();
    EXPECT_EQ(leader->Health().MaxHp(), 20);
    EXPECT_EQ(leader->Damage(), Template<Weapon>::Load("templates/weapons/Club")->Damage());
    EXPECT_EQ(game.NamePlateOf(*leader),
              "<sprite name=\"crown\"><#FFB01FFF>" + Facade::MatchInfoController().GetName(Enemy2));

    EarnGems(200);
    game.Kill(*leader);
    // The body counts as well as the living leader. It still lies there at 1.8 seconds and holds
    // up the successor, who has arrived by 3.3.
    game.Skip(1.8);
    EXPECT_TRUE(game.Side(Enemy2).empty()) << "its body still lies there";
    game.Skip(1.5);
    EXPECT_EQ(game.Side(Enemy2).at(0)->Health().MaxHp(), 40);
}

TEST(EnemySidesTest, TheBrainUsesWhatIsReadyAndTheWeakestSideFiresAtEveryoneOnTheArena) {
    // The tiny weight makes the choice predictable. At 100 gems the big clone is the only useful
    // ability ready, so it is picked despite its weight; from 200 on the cannon outweighs it
    // overwhelmingly. The null and the empty entry have to be passed over without using up a turn.
    Battlefield game({.brain = R"({ _cooldawnUseAbility: 6,
        _activateConditions: [ReachedGemCountConditionData: { _count: 100 }],
        _abilityDatas: [null, EmptyEnemyAbilityData,
          BigCloneEnemyAbilityData: { Weight: 1e-9, Prefab: templates/clones/Post, EnemyViewAsset: EnemyViews/Brute,
                                      Weapons: [templates/weapons/Hammer], Hp: 77, Damage: 7 },
          CannonEnemyAbilityData: { Weight: 1, ActiveConditions: [ReachedGemCountConditionData: { _count: 200 }] }] })"});
    // These 7 seconds exceed the cooldown of 6 but pass before the brain is active, so they must
    // not count: after activation nothing comes at 5.5 seconds and the clone comes by 6.5.
    game.Skip(7);
    EarnGems(100);
    game.Skip(5.5);
    EXPECT_TRUE(game.All<Clone>().empty());
    game.Skip(1);
    ASSERT_EQ(game.All<Clone>().size(), 1u);
    const auto big = game.All<Clone>().front()->Data();
    EXPECT_EQ(big->Health().CurrentHp(), 77);
    EXPECT_EQ(big->Damage(), 7);
    game.Kill(*big);

    // Four clones stand on the arena and a fifth, of Enemy1, at the base, which gives the counts
    // 3, 1, 1 until the shot lands.
    for (const CloneSide side : {Enemy1, Enemy1, Enemy2, Enemy3}) game.Spawn({side});
    game.Spawn({.side = Enemy1, .area = Area::Base});
    EarnGems(200);
    const CannonShotController& cannon = CannonShotController::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return cannon.IsDuringShot(); }, 6));
    // The shot is still under way after 4.5 seconds and has hurt nobody. Its victims fall together
    // towards the end.
    game.Skip(4.5);
    EXPECT_THAT(EnemyCounts(), ElementsAre(3, 1, 1));
    ASSERT_TRUE(game.RunUntil([&] { return !cannon.IsDuringShot(); }, 1));
    EXPECT_THAT(EnemyCounts(), ElementsAre(1, 0, 0));
    // All four on the arena are credited to Enemy3, its own clone included. The one at the base
    // survives.
    EXPECT_EQ(Facade::State().MatchState.SideStatisticMatchStates[Enemy3].Kills, 4);
}

// An ordinary kill quest that reports itself as a boss quest, so its mini quests can be completed
// in the usual way.
struct QuestWithoutSides : KillQuestAsset {
    game::QuestType QuestType() const override { return game::QuestType::Boss; }
};
// Registration lets the setup choose the type by its name, as questKind does below.
REGISTER_KIND(QuestWithoutSides);

TEST(EnemySidesTest, ABossQuestKeepsTheSidesHiddenAndTheBrainOffEvenAfterItsEnd) {
    // The step asks for 0 gems and the leaders are certain, so the quest alone can be what holds
    // the clones back.
    Battlefield game({.slots = Slot(SpawnStep(10, 0)), .brain = "{" + Leaders + "}", .questKind = "QuestWithoutSides"});
    EXPECT_FALSE(game.IsShown("Enemy1/Base"));
    EXPECT_FALSE(game.IsShown("Enemy1/Board/Avatar"));
    QuestsController::Instance().Quest()->ForceCompleteAllMiniQuests();
    // The quest in force is no longer a boss quest here, so a check of the current type alone
    // would let the brain start. The decision made at the beginning has to last.
    ASSERT_FALSE(QuestsController::Instance().IsBossQuestType());
    game.Skip(0.8);
    EXPECT_THAT(EnemyCounts(), ElementsAre(0, 0, 0));
}

TEST(EnemySidesTest, AQuestThatTheSaveHasAlreadyWonSendsNobody) {
    Battlefield game({.slots = Slot(SpawnStep(10, 0)), .brain = "{" + Leaders + "}"});
    QuestsController::Instance().Quest()->ForceCompleteAllMiniQuests();
    game.KillAndRelaunch();
    // Asserted first, because empty sides would prove nothing if the victory had not survived the
    // relaunch.
    ASSERT_TRUE(QuestsController::Instance().WasQuestCompleted);
    EXPECT_TRUE(Facade::State().MatchState.IsFinished);
    EXPECT_THAT(EnemyCounts(), ElementsAre(0, 0, 0));
}

TEST(EnemySidesTest, AMatchKeepsItsNamesAndFacesUntilItExpiresAndALostFaceIsDrawnAgain) {
    Battlefield game;
    // Looks the entry up anew at each call, so it reads the current state after a relaunch. The
    // return type is spelled out because a plain lambda would return a copy, and the writes below
    // would be lost.
    const auto saved = [](CloneSide side) -> EnemyMatchState& {
        return Facade::State().MatchState.EnemyMatchStates[side];
    };
    const auto faces = [&] {
        return std::set{saved(Enemy1).AvatarIconIndex, saved(Enemy2).AvatarIconIndex, saved(Enemy3).AvatarIconIndex};
    };
    // A set drops duplicates, so a size of 3 means that no two sides share a face.
    EXPECT_EQ(faces().size(), 3u);
    saved(Enemy1).Name = "Rival";
    // An index with no icon behind it stands for a face that has been lost.
    saved(Enemy1).AvatarIconIndex = 9999;
    const int kept = saved(Enemy2).AvatarIconIndex;
    SaveManager::SaveAll();

    // A gap of 200 keeps the match and 400 ends it. Within the same match the name and the valid
    // face stay, and only the lost face is drawn again, different from the other two.
    game.Relaunch(200);
    EXPECT_EQ(game.TextOf("Enemy1/Board/Name"), "Rival");
    EXPECT_EQ(saved(Enemy2).AvatarIconIndex, kept);
    EXPECT_EQ(faces().size(), 3u);
    // The last element of the ordered set is the largest, so this rules out 9999 for all three
    // sides at once.
    EXPECT_LT(*faces().rbegin(), 9999);

    game.Relaunch(400);
    EXPECT_NE(saved(Enemy1).Name, "Rival");
    EXPECT_EQ(Facade::State().MatchState.LastTime, 0);
}

TEST(EnemySidesTest, CrowdsPassEveryGateAndFightWithoutStacking) {
    // Up to 8 from each of three enemy sides and 8 of the player's make the 32 counted below. The
    // health of 9999 keeps anyone from falling in the 16 seconds.
    Battlefield game({.slots = Slot(SpawnStep(9999, 0, 0.2f), "Fighter", 8)});
    for (int count = 0; count < 8; ++count) {
        // All eight start on the very same spot, the hardest case for keeping apart.
        game.Spawn({CloneSide::Player, {-4.5f, 0, -25}, "Fighter", "Club", 9999, Area::Base});
    }
    game.Skip(16);
    const std::vector<Clone*> clones = game.All<Clone>();
    ASSERT_EQ(clones.size(), 32u);
    for (const Clone* clone : clones) {
        EXPECT_TRUE(clone->Data()->IsOnArena());
        EXPECT_TRUE(clone->Data()->EnemyData().HasEnemy());
        for (const Clone* other : clones) {
            // A clone is at distance 0 from itself, so it has to be left out of the comparison.
            if (other != clone) {
                EXPECT_GT(glm::distance(clone->Position(), other->Position()), 0.6f);
            }
        }
    }
}

}  // namespace
}  // namespace game
