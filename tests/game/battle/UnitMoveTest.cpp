// What a unit's mover tells those who measure to it.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "game/battle/Battlefield.h"

namespace game {
namespace {

class UnitMoveTest : public testing::Test, protected test::Battlefield {};

// The mover keeps its last answer for the next question from the same point: each answer must be the collider's own,
// to the bit, after every kind of change to the object and from points asked before.
TEST_F(UnitMoveTest, TheAttackPositionIsTheCollidersClosestPointAfterEveryMove) {
    const auto unit = Spawn({.position = {1, 0, 2}});
    IPositionHolder& mover = unit->PositionHolder();
    Object& body = BodyOf(*unit);
    const Collider& collider = *body.Get<Collider>();
    ASSERT_EQ(&collider.Owner(), &body);

    const std::array<std::pair<const char*, std::function<void()>>, 6> changes{{
        {"as it stands", [] {}},
        {"moved", [&] { body.SetPosition(body.Position() + Vec3(0.5f, 0, -0.25f)); }},
        {"turned", [&] { body.SetRotation(AngleAxis(70, Axis::Up)); }},
        {"grown", [&] { body.SetLocalScale(Vec3(1.5f)); }},
        {"placed by its mover",
         [&] {
             mover.SetPosition({-3, 0, 4});
         }},
        {"stepped", [&] { Step(); }},
    }};
    // From afar, from below, from inside it and from either zero.
    const std::array<Vec3, 5> froms{Vec3(6, 0, 2), Vec3(1, -2, 2), Vec3(1, 0.9f, 2), Vec3(0, 0, 0), Vec3(-0.0f)};
    const auto bits = [](Vec3 point) {
        return std::array{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                          std::bit_cast<std::uint32_t>(point.z)};
    };
    // Each round of questions begins from the point that the last ended with, which the mover may have an answer for.
    // The searches read the position of every unit that has moved, and so do the rounds after the first.
    std::size_t turn = 0;
    for (const auto& [change, make] : changes) {
        make();
        for (int round = 0; round < 3; ++round, ++turn) {
            if (round > 0) mover.GetPosition();
            for (std::size_t index = 0; index < froms.size(); ++index) {
                const Vec3 from = froms[turn % 2 == 0 ? index : froms.size() - 1 - index];
                const Vec3 expected = collider.ClosestPoint(from);
                EXPECT_EQ(bits(mover.GetAttackPosition(from)), bits(expected))
                    << change << ", from " << from.x << " " << from.y << " " << from.z << ", round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace game
