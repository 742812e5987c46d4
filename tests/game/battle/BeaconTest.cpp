// Which attack beacons meet.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Enum.h"
#include "game/battle/Battlefield.h"

namespace game {
namespace {

using enum CloneSide;
using Area = TeleportDestinationType;

// A clone that looks for nobody of its own accord: whatever enemy it takes, it takes through its beacon.
const test::Files sentry{{"templates/clones/Sentry.yaml", R"(
template: templates/clones/Fighter
Clone: { _abilityDatas: [DieAbilityData: { TriggerName: Die }, WaitAbilityData: { TriggerName: Idle }] })"}};

TEST(BeaconTest, ClonesOfTwoSidesTakeEachOtherAndThoseOfOneSideNever) {
    test::Battlefield field({.content = sentry});
    for (const CloneSide first : {Player, Enemy1, Enemy2, Enemy3}) {
        for (const CloneSide second : {Player, Enemy1, Enemy2, Enemy3}) {
            SCOPED_TRACE(fmt::format("{} and {}", NameOf(first), NameOf(second)));
            // On the base, where the player leaves them alone.
            const auto one = test::Battlefield::Spawn({.side = first, .prefab = "Sentry", .area = Area::Base});
            const auto other = test::Battlefield::Spawn(
                {.side = second, .position = {1, 0, 0}, .prefab = "Sentry", .area = Area::Base});
            field.Step(2);
            EXPECT_EQ(one->EnemyData().Enemy(), first == second ? nullptr : other);
            EXPECT_EQ(other->EnemyData().Enemy(), first == second ? nullptr : one);
            test::Battlefield::BodyOf(*one).Destroy();
            test::Battlefield::BodyOf(*other).Destroy();
            field.Step();
        }
    }
}

}  // namespace
}  // namespace game
