#include "bench/Melee.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "game/base/clones/CloneBuildingAssets.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/UnitData.h"

namespace bench {
namespace {

using engine::Vec3;
using game::CloneSide;

/// The clones that the player's capsules make: a round of each side hand to hand, then one at range.
constexpr std::array Capsules{"buildings/SwordsmanCapsule", "buildings/ArcherCapsule"};

constexpr float HalfFloor = 14;  ///< The arena's floor runs this far each way from its middle.
constexpr float Reward = 4;      ///< Coins for killing an enemy clone, so that kills drop something.

struct SideEntry {
    CloneSide side;
    const char* armours;  ///< The folder of its armours.
    float edge;
};

constexpr std::array Sides{
    SideEntry{CloneSide::Player, "templates/armours/", 180},
    SideEntry{CloneSide::Enemy1, "templates/armours/enemy1/", -90},
    SideEntry{CloneSide::Enemy2, "templates/armours/enemy2/", 0},
    SideEntry{CloneSide::Enemy3, "templates/armours/enemy3/", 90},
};

/// The capsule's clone as that side would field it.
game::CloneCharacteristicsData Recruit(const char* capsule, const SideEntry& side) {
    const auto* asset = engine::Content::Load<game::SpawnCloneBuildingAsset>(capsule);
    if (!asset) throw std::runtime_error(fmt::format("There is no clone capsule {}", capsule));
    game::CloneCharacteristicsData clone = asset->CharacteristicsData;
    clone.Side = side.side;
    if (side.side != CloneSide::Player) {
        std::string armour = clone.Armor.File()->Path();
        armour.replace(0, armour.rfind('/') + 1, side.armours);
        clone.Armor = engine::Template<game::Armor>::Load(armour);
        if (!clone.Armor) throw std::runtime_error(fmt::format("There is no armour {}", armour));
        clone.KillRewardSum = Reward;
        clone.ItemsPerReward = 2;
    }
    return clone;
}

}  // namespace

Melee::Melee(int clones) : _clones(clones), _spawnPoint(&engine::Object::Create("BenchSpawnPoint")) {
    for (const char* capsule : Capsules) {
        for (const SideEntry& side : Sides) {
            const game::CloneCharacteristicsData clone = Recruit(capsule, side);
            _recipes.push_back(game::CloneFactory::CreateConstantSpawnCloneData(
                clone, _spawnPoint, {}, 0, 0, game::ForcedDamages(clone.Weapons.size(), clone.Damage),
                game::TeleportDestinationType::Arena));
        }
    }
}

Vec3 Melee::SpawnPosition(int number, std::mt19937& random) {
    std::uniform_real_distribution<float> along(-HalfFloor + 4, HalfFloor - 4);
    std::uniform_real_distribution<float> depth(HalfFloor - 4, HalfFloor - 1);
    const float edge = Sides[static_cast<std::size_t>(number) % Sides.size()].edge;
    const Vec3 offset(along(random), 0, depth(random));
    return Middle + engine::AngleAxis(edge, engine::Axis::Up) * offset;
}

Melee::~Melee() = default;

void Melee::Replenish() {
    std::erase_if(_units, [](const std::shared_ptr<game::UnitData>& unit) { return unit->Health().IsDie(); });
    // The sides take turns, so that each keeps a quarter of the clones.
    while (Count() < _clones) {
        Spawn(_spawned++);
    }
}

void Melee::Spawn(int number) {
    const Vec3 position = SpawnPosition(number, _random);
    _spawnPoint->SetPosition(position);
    // Facing the middle.
    _spawnPoint->SetRotation(engine::AngleAxis(glm::degrees(std::atan2(-position.x, -position.z)), engine::Axis::Up));
    game::Clone& clone = game::CloneFactory::CreateClone(*_recipes[static_cast<std::size_t>(number) % _recipes.size()]);
    _units.push_back(clone.Data());
}

}  // namespace bench
