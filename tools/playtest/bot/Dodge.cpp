/*
 * Walks the player out of circular areas of danger. Each call gathers the circles afresh, takes
 * the first that reaches the player, and tries points on a ring around it until one is on the
 * floor and clear of every circle. Nothing is kept between calls.
 */
#include "playtest/bot/Dodge.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/World.h"
#include "game/battle/damage/SimpleTrap.h"
#include "game/battle/events/DeathZone.h"
#include "game/battle/events/Mine.h"
#include "game/ui/widgets/AoeCircleVision.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

using engine::Vec3;

constexpr float Margin = 1.2f;  ///< As far as the player walks between two looks.
constexpr float TrapRadius = 1.3f;
constexpr float HalfOfTheFloor = 13.5f;
constexpr int Directions = 12;

struct Danger {
    // The margin widens each circle, so a trap of radius 1.3 already counts at less than 2.5 from
    // its centre.
    bool Reaches(Vec3 point) const { return glm::length(engine::Flat(point - centre)) < radius + Margin; }

    Vec3 centre;
    float radius;
};

std::vector<Danger> FindDangers() {
    const engine::World& world = engine::World::Current();
    std::vector<Danger> dangers;
    const auto add = [&](const auto* source) {
        const game::DamageInRadiusData& damage = source->Data().DamageInRadiusData;
        // Zones and mines of the player's own side are left out.
        if (damage.FromSide != game::CloneSide::Player) dangers.push_back({source->Position(), damage.Radius});
    };
    std::ranges::for_each(world.FindAll<game::DeathZone>(), add);
    std::ranges::for_each(world.FindAll<game::Mine>(), add);
    for (const auto* trap : world.FindAll<game::SimpleTrap>()) dangers.push_back({trap->Position(), TrapRadius});
    for (const auto* mark : world.FindAll<game::AoeCircleVision>()) {
        // The mark's scale is taken as its width, so a scale of 5 gives a radius of 2.5.
        dangers.push_back({mark->Position(), mark->Owner().LocalScale().x / 2});
    }
    return dangers;
}

}  // namespace

bool Dodge::TryAct(Hands& hands) {
    const std::vector<Danger> dangers = FindDangers();
    const auto dangerAt = [&](Vec3 point) {
        return std::ranges::find_if(dangers, [&](const Danger& danger) { return danger.Reaches(point); });
    };
    const Vec3 position = Steering::PlayerPosition();
    const auto danger = dangerAt(position);
    if (danger == dangers.end()) return false;

    const float outward = std::atan2(position.z - danger->centre.z, position.x - danger->centre.x);
    // Turns go in steps of 30 degrees from the straight way out, which comes last, at turn 12. The
    // ring lies 1.8 beyond the radius and the circle reaches only 1.2 beyond it, so a goal is not
    // ruled out by the very circle it leaves.
    for (int turn = 1; turn <= Directions; ++turn) {
        const float angle = outward + 2 * std::numbers::pi_v<float> * static_cast<float>(turn) / Directions;
        const Vec3 goal = danger->centre + Vec3(std::cos(angle), 0, std::sin(angle)) * (danger->radius + 1.5f * Margin);
        if (std::max(std::abs(goal.x), std::abs(goal.z)) > HalfOfTheFloor || dangerAt(goal) != dangers.end()) continue;
        hands.WalkTowards(goal);
        return true;
    }
    // With no free point on the ring the player is not moved, and the answer is the same as for no
    // danger.
    return false;
}

}  // namespace playtest
