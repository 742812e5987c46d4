#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace game {
class ConstantSpawnCloneData;
class UnitData;
}  // namespace game

namespace bench {

/// Keeps a number of clones of the four sides fighting on the arena, spread evenly over the sides. Each side comes in
/// from its own edge, and one that dies is replaced by a fresh one at once.
class Melee {
public:
    /// Makes no clone yet. Throws when the shipped clone recipes are missing.
    explicit Melee(int clones);
    ~Melee();

    /// Tops the sides up; call it before every frame.
    void Replenish();

    /// The clones alive now.
    int Count() const { return static_cast<int>(_units.size()); }

    /// Where the arena's floor has its middle.
    static constexpr engine::Vec3 Middle{0, 0, 0};

    /// Where the clone of that number comes in: near the edge of its side, somewhere along it.
    static engine::Vec3 SpawnPosition(int number, std::mt19937& random);

private:
    void Spawn(int number);

    int _clones;
    std::vector<std::shared_ptr<game::ConstantSpawnCloneData>> _recipes;  ///< Each side's in turn, then again.
    std::vector<std::shared_ptr<game::UnitData>> _units;
    engine::Ref<engine::Object> _spawnPoint;
    std::mt19937 _random{1};
    int _spawned = 0;
};

}  // namespace bench
