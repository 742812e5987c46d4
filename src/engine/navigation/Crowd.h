// Private to this folder, as it shows Detour.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/navigation/Walker.h"

namespace engine {

/// Finds which walkers are near each other, and moves them all by one stride. Detour's own crowd would not do: it has a
/// fixed size, knows no priorities, and lets those that walk shove those that stand.
class Crowd {
public:
    static constexpr std::size_t MostNeighbours = 8;
    static constexpr float Sight = 1.2f;  ///< The gap at which a walker begins to heed another.

    void Advance(std::span<Walker* const> walkers, float delta);

private:
    /// A walker and those nearest to it, nearest first.
    struct Member {
        void Notice(const Walker& other, float gap);

        Walker* walker;
        std::size_t count = 0;
        std::array<const Walker*, MostNeighbours> neighbours;
        std::array<float, MostNeighbours> gaps;
    };

    struct Disc {
        float minX;
        Vec3 centre;
        float radius;
        std::size_t member;
    };

    struct Pair {
        Walker* first;
        Walker* second;
    };

    void FindNeighbours(std::span<Walker* const> walkers, float delta);
    void KeepApart();

    std::vector<Member> _members;
    std::vector<Disc> _discs;
    std::vector<Pair> _close;  ///< Those that may overlap after this stride.
};

}  // namespace engine
