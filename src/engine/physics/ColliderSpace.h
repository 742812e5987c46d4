#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Volume.h"

namespace engine {

class Collider;
class Object;

/// The running colliders, sorted along x so that a sweep finds those that touch. A collider that has not moved is not
/// read again, and two such are never compared.
class ColliderSpace {
public:
    /// A collider's number from being switched on until `Release`. Switched on again, it has another.
    using Slot = std::uint32_t;

    struct Pair {
        Slot low;
        Slot high;

        /// Orders pairs by `low`, then by `high`.
        std::uint64_t Key() const { return std::uint64_t{low} << 32 | high; }
    };

    struct Found {
        Collider* collider;
        Volume volume;
    };

    static ColliderSpace& Current();

    Slot Add(Collider& collider);
    void MarkMoved(Slot slot);
    /// Files the collider with those of its layer now. The next sweep looks at it as at one that has moved.
    void Regroup(Slot slot);

    /// Takes the collider out of sweeps and searches. Its slot can still be read.
    void Remove(Slot slot);
    bool HasRemovals() const { return !_removed.empty(); }
    /// Frees the slots of the removed colliders for others.
    void Release();

    Collider& At(Slot slot) const { return *_members[slot].collider; }
    /// Where the collider is now.
    const Volume& VolumeOf(Slot slot);
    bool IsRemoved(Slot slot) const { return _states[slot].removed; }

    /// The touching pairs, in order of key, of which at least one is a trigger and at least one has moved or come since
    /// the last sweep. Valid until the next.
    std::span<const Pair> Sweep();

    /// Whether the last sweep looked at this pair, so that it would have found it.
    bool WasSwept(Pair pair) const { return _states[pair.low].swept || _states[pair.high].swept; }

    /// The colliders on those layers that may reach into the box between two corners.
    std::vector<Found> Search(Vec3 min, Vec3 max, LayerMask layers);

    /// A count that goes up, and never down, whenever a search on those layers could find other colliders, other
    /// volumes or another order: one comes, goes, moves, changes size or layer, or the sweep orders them anew. It
    /// first reads what has moved, as a search does, so a search straight after leaves it as it is.
    std::uint64_t Changes(LayerMask layers);

private:
    /// What a sweep compares: a box along the world's axes with a radius round it. For round volumes that is exact.
    /// Sorting a group and searching it read these by slot, one line of memory each.
    struct alignas(64) Outline {
        float minX;
        float maxX;
        Vec3 centre;
        Vec3 half;
        float radius;
        Slot slot;
        const Object* owner;
        bool isBox;
    };

    /// Outlines in order of `minX`, in runs of four stored field by field, so that one can be compared with four
    /// others at once.
    struct Outlines {
        static constexpr std::size_t RunLength = 4;
        using Lanes = std::array<float, RunLength>;

        /// The lanes past the last outline begin beyond every end and touch nothing: their centres are not numbers.
        struct alignas(16) Run {
            Lanes minX;
            Lanes centreX;
            Lanes centreY;
            Lanes centreZ;
            Lanes halfX;
            Lanes halfY;
            Lanes halfZ;
            Lanes radius;
            std::array<Slot, RunLength> slots;
            std::array<const Object*, RunLength> owners;
            unsigned boxes;  ///< A bit for each lane that is a box, the first lane lowest.
        };

        std::vector<Run> runs;
        std::vector<float> minX;
        std::vector<float> maxX;

        std::size_t Size() const { return minX.size(); }
        void Clear();
        void Add(const Outline& outline);
    };

    struct Member {
        Collider* collider;
        std::size_t group;
        Volume volume;
    };

    struct State {
        bool stale = false;  ///< Its volume must be read again.
        bool fresh = false;  ///< It came into its group since its volume was last read.
        bool moved = false;  ///< Since the last sweep.
        bool swept = false;  ///< It had moved before the last sweep.
        bool removed = false;
    };

    /// The triggers, or the solids, of one layer.
    struct Group {
        PhysicsLayer layer;
        bool triggers;
        bool changed = false;
        std::uint64_t changes = 0;  ///< Bumped wherever `changed` is set, and when the slots are ordered again.
        bool ordered = false;       ///< The slots were in order of `minX` when last arranged.
        std::vector<Slot> slots;
        Outlines moved;
        Outlines still;
    };

    std::size_t GroupOf(const Collider& collider);
    /// Its members or their volumes are not those of the last sweep.
    static void MarkChanged(Group& group);
    void ReadStaleVolumes();
    void Arrange(Group& group);
    void SweepWithin(const Outlines& outlines);
    void SweepBetween(const Outlines& first, const Outlines& second);
    /// Compares the outline at `at` in `own` with those of `others` from `from` on that begin before it ends.
    void SweepAhead(const Outlines& own, std::size_t at, const Outlines& others, std::size_t from);
    /// Puts the pairs in order of key.
    void SortPairs();

    std::vector<Member> _members;    ///< By slot.
    std::vector<Outline> _outlines;  ///< By slot, as the members' volumes were last read.
    std::vector<State> _states;      ///< By slot.
    std::vector<Group> _groups;
    std::vector<Slot> _stale;
    std::vector<Slot> _removed;
    std::vector<Slot> _free;

    std::vector<Pair> _pairs;  ///< Only the first `_pairCount` count; the rest is room.
    std::size_t _pairCount = 0;
    std::vector<Pair> _sortRoom;
    std::vector<std::uint32_t> _highStarts;
    std::vector<std::uint32_t> _lowStarts;
};

}  // namespace engine
