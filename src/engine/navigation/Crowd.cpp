/*
 * Moves a set of walkers by one stride. Advance gathers neighbours and close pairs, lets everyone
 * steer before anyone steps, then separates the close pairs and lands the walkers. The lists are
 * rebuilt at each call and keep only their storage.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>

namespace engine {

// Inserts by gap: with 0.2, 0.5 and 0.9 held, 0.4 moves the last two up and takes the second
// place. When full, the furthest is overwritten. Equal gaps stay in order of arrival.
void Crowd::Member::Notice(const Walker& other, float gap) {
    if (!walker->NeedsNeighbours() || (count == MostNeighbours && gap >= gaps.back())) return;
    count = std::min(count + 1, MostNeighbours);
    std::size_t place = count - 1;
    for (; place > 0 && gaps[place - 1] > gap; --place) {
        gaps[place] = gaps[place - 1];
        neighbours[place] = neighbours[place - 1];
    }
    gaps[place] = gap;
    neighbours[place] = &other;
}

void Crowd::Advance(std::span<Walker* const> walkers, float delta) {
    FindNeighbours(walkers, delta);
    for (const Member& member : _members) member.walker->Steer({member.neighbours.data(), member.count}, delta);
    for (Walker* walker : walkers) walker->Step(delta);
    KeepApart();
    for (Walker* walker : walkers) walker->Land(delta);
}

void Crowd::FindNeighbours(std::span<Walker* const> walkers, float delta) {
    constexpr float FastestApproach = 15;
    constexpr float Storey = 2;  ///< Walkers further apart in height pass over each other.
    _members.clear();
    _discs.clear();
    _close.clear();
    for (Walker* walker : walkers) {
        const Vec3 centre = walker->Position();
        _discs.push_back({centre.x - walker->Radius(), centre, walker->Radius(), _members.size()});
        _members.push_back({walker});
    }
    // Only the discs are sorted, so each carries its index into the members, which stay put.
    std::ranges::stable_sort(_discs, {}, &Disc::minX);

    for (auto disc = _discs.begin(); disc != _discs.end(); ++disc) {
        // Sorted by left edge, the first disc beyond this ends the search. A disc at x = 0 with
        // radius 0.5 looks as far as 1.7. Starting from the next disc, each pair is met once,
        // hence the two calls to Notice.
        const float lastX = disc->centre.x + disc->radius + Sight;
        for (auto other = disc + 1; other != _discs.end() && other->minX <= lastX; ++other) {
            const Vec3 offset = other->centre - disc->centre;
            const float radii = disc->radius + other->radius;
            const float square = offset.x * offset.x + offset.z * offset.z;
            if (square > (radii + Sight) * (radii + Sight) || std::abs(offset.y) > Storey) continue;
            const float gap = std::sqrt(square) - radii;
            Member& first = _members[disc->member];
            Member& second = _members[other->member];
            first.Notice(*second.walker, gap);
            second.Notice(*first.walker, gap);
            // Pairs are chosen before anyone steps, so the margin grows with the stride: at 0.02
            // seconds, gaps below 0.3 count.
            if (gap < FastestApproach * delta) _close.push_back({first.walker, second.walker});
        }
    }
}

void Crowd::KeepApart() {
    // Those that stand have the last word, so that no press from behind drives a walker into them.
    std::ranges::stable_partition(
        _close, [](const Pair& pair) { return !pair.first->IsStanding() && !pair.second->IsStanding(); });
    // Walkers on the very same spot part in a different direction each.
    const Quat goldenTurn = AngleAxis(137.5f, Axis::Up);
    Vec3 direction = Axis::Right;
    // Parting one pair may press a walker into another, so the pairs are gone through again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Pair& pair : _close) {
            if (pair.first->Position() == pair.second->Position()) direction = goldenTurn * direction;
            Walker::KeepApart(*pair.first, *pair.second, direction);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (const Pair& pair : _close) {
            pair.first->RefuseToSinkInto(*pair.second);
            pair.second->RefuseToSinkInto(*pair.first);
        }
    }
}

}  // namespace engine
