#include "engine/physics/ColliderSpace.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <utility>

#ifdef __SSE__
#include <xmmintrin.h>
#endif

#include "engine/core/Launch.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// Four floats, worked on at once.
using Wide = float __attribute__((vector_size(16)));
/// What comparing `Wide` gives: all bits set in each lane where it holds.
using WideMask = std::int32_t __attribute__((vector_size(16)));
static_assert(sizeof(Wide) == sizeof(std::array<float, 4>));

Wide Splat(float value) {
    return Wide{value, value, value, value};
}

Wide Load(const std::array<float, 4>& field) {
    return std::bit_cast<Wide>(field);
}

Wide Magnitudes(Wide lanes) {
    return std::bit_cast<Wide>(std::bit_cast<WideMask>(lanes) & std::numeric_limits<std::int32_t>::max());
}

/// Whether the two are the same to the bit, down to the sign of a zero: then nothing worked out from them can differ.
bool SameBits(const Volume& first, const Volume& second) {
    const auto bits = [](const Volume& volume) {
        std::array<std::uint32_t, 16> all{};
        for (int axis = 0; axis < 3; ++axis) {
            all[axis] = std::bit_cast<std::uint32_t>(volume.centre[axis]);
            all[3 + axis] = std::bit_cast<std::uint32_t>(volume.half[axis]);
            for (int row = 0; row < 3; ++row) {
                all[6 + 3 * axis + row] = std::bit_cast<std::uint32_t>(volume.axes[axis][row]);
            }
        }
        all[15] = std::bit_cast<std::uint32_t>(volume.radius);
        return all;
    };
    return first.isBox == second.isBox && bits(first) == bits(second);
}

/// A bit for each lane where `mask` holds, the first lane lowest.
unsigned Bits(WideMask mask) {
#ifdef __SSE__
    return _mm_movemask_ps(std::bit_cast<__m128>(mask));
#else
    return (mask[0] & 1u) | (mask[1] & 2u) | (mask[2] & 4u) | (mask[3] & 8u);
#endif
}

}  // namespace

ColliderSpace& ColliderSpace::Current() {
    return PerLaunch<ColliderSpace>();
}

ColliderSpace::Slot ColliderSpace::Add(Collider& collider) {
    if (_free.empty()) {
        _free.push_back(static_cast<Slot>(_members.size()));
        _members.emplace_back();
        _outlines.emplace_back();
        _states.emplace_back();
    }
    const Slot slot = _free.back();
    _free.pop_back();
    _members[slot] = {.collider = &collider, .group = GroupOf(collider)};
    _outlines[slot] = {};
    _states[slot] = {.fresh = true};
    _groups[_members[slot].group].slots.push_back(slot);
    MarkMoved(slot);
    return slot;
}

std::size_t ColliderSpace::GroupOf(const Collider& collider) {
    const auto found = std::ranges::find_if(_groups, [&](const Group& group) {
        return group.layer.index == collider.Layer().index && group.triggers == collider.IsTrigger();
    });
    if (found != _groups.end()) return found - _groups.begin();
    _groups.push_back({.layer = collider.Layer(), .triggers = collider.IsTrigger()});
    return _groups.size() - 1;
}

void ColliderSpace::MarkMoved(Slot slot) {
    if (!std::exchange(_states[slot].stale, true)) _stale.push_back(slot);
}

void ColliderSpace::Regroup(Slot slot) {
    Member& member = _members[slot];
    const std::size_t group = GroupOf(*member.collider);
    if (group == member.group) return;
    std::erase(_groups[member.group].slots, slot);
    MarkChanged(_groups[member.group]);
    member.group = group;
    _groups[group].slots.push_back(slot);
    MarkChanged(_groups[group]);
    _states[slot].fresh = true;
    MarkMoved(slot);
}

void ColliderSpace::Remove(Slot slot) {
    _states[slot].removed = true;
    MarkChanged(_groups[_members[slot].group]);
    _removed.push_back(slot);
}

void ColliderSpace::Release() {
    const auto isRemoved = [this](Slot slot) { return IsRemoved(slot); };
    std::erase_if(_stale, isRemoved);
    for (Group& group : _groups) {
        if (group.changed) std::erase_if(group.slots, isRemoved);
    }
    _free.insert(_free.end(), _removed.rbegin(), _removed.rend());
    _removed.clear();
}

const Volume& ColliderSpace::VolumeOf(Slot slot) {
    // Those that have moved are all read, as the next sweep would read them.
    if (_states[slot].stale) ReadStaleVolumes();
    return _members[slot].volume;
}

void ColliderSpace::ReadStaleVolumes() {
    for (const Slot slot : _stale) {
        Member& member = _members[slot];
        State& state = _states[slot];
        state.stale = false;
        // Told that it moved, it may still stand where it stood, as when its object turns about an upright sphere or
        // capsule. Then it is not moved for the sweep: its pairs with those that stayed are as they were, and those
        // with the ones that moved are looked at all the same.
        const Volume volume = member.collider->WorldVolume();
        if (!std::exchange(state.fresh, false) && SameBits(volume, member.volume)) continue;
        member.volume = volume;
        const Vec3 reach = volume.Reach();
        _outlines[slot] = {.minX = volume.centre.x - reach.x,
                           .maxX = volume.centre.x + reach.x,
                           .centre = volume.centre,
                           .half = volume.isBox ? reach : volume.half,
                           .radius = volume.radius,
                           .slot = slot,
                           .owner = &member.collider->Owner(),
                           .isBox = volume.isBox};
        state.moved = true;
        MarkChanged(_groups[member.group]);
    }
    _stale.clear();
}

void ColliderSpace::MarkChanged(Group& group) {
    group.changed = true;
    ++group.changes;
}

void ColliderSpace::Arrange(Group& group) {
    const bool changed = std::exchange(group.changed, false);
    if (!changed && group.moved.Size() == 0) return;
    // A search meets the slots in their order, which the sort may change. Unless something changed, they are still in
    // the order of the last sort.
    if (changed) ++group.changes;

    // An insertion sort, since the order hardly changes from one step to the next.
    std::vector<Slot>& slots = group.slots;
    for (std::size_t next = 1; next < slots.size(); ++next) {
        const Slot slot = slots[next];
        const float minX = _outlines[slot].minX;
        std::size_t place = next;
        for (; place > 0 && _outlines[slots[place - 1]].minX > minX; --place) slots[place] = slots[place - 1];
        slots[place] = slot;
    }

    group.moved.Clear();
    group.still.Clear();
    group.ordered = true;
    float lastMinX = -std::numeric_limits<float>::infinity();
    for (const Slot slot : slots) {
        State& state = _states[slot];
        state.swept = std::exchange(state.moved, false);
        const Outline& outline = _outlines[slot];
        (state.swept ? group.moved : group.still).Add(outline);
        // What is not a number has no place in the order.
        group.ordered = group.ordered && lastMinX <= outline.minX;
        lastMinX = outline.minX;
    }
}

void ColliderSpace::Outlines::Clear() {
    runs.clear();
    minX.clear();
    maxX.clear();
}

void ColliderSpace::Outlines::Add(const Outline& outline) {
    const std::size_t lane = Size() % RunLength;
    if (lane == 0) {
        constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
        Run& empty = runs.emplace_back();
        empty.minX.fill(std::numeric_limits<float>::infinity());
        for (Lanes* field : {&empty.centreX, &empty.centreY, &empty.centreZ}) field->fill(Nowhere);
    }
    Run& run = runs.back();
    run.minX[lane] = outline.minX;
    run.centreX[lane] = outline.centre.x;
    run.centreY[lane] = outline.centre.y;
    run.centreZ[lane] = outline.centre.z;
    run.halfX[lane] = outline.half.x;
    run.halfY[lane] = outline.half.y;
    run.halfZ[lane] = outline.half.z;
    run.radius[lane] = outline.radius;
    run.slots[lane] = outline.slot;
    run.owners[lane] = outline.owner;
    run.boxes |= unsigned{outline.isBox} << lane;
    minX.push_back(outline.minX);
    maxX.push_back(outline.maxX);
}

std::span<const ColliderSpace::Pair> ColliderSpace::Sweep() {
    ReadStaleVolumes();
    for (Group& group : _groups) Arrange(group);

    _pairCount = 0;
    const PhysicsLayers& layers = PhysicsLayers::Current();
    for (auto first = _groups.begin(); first != _groups.end(); ++first) {
        for (auto second = first; second != _groups.end(); ++second) {
            if (!(first->triggers || second->triggers) || !layers.MetBy(first->layer).Has(second->layer)) continue;
            SweepBetween(first->moved, second->still);
            if (first == second) {
                SweepWithin(first->moved);
            } else {
                SweepBetween(first->moved, second->moved);
                SweepBetween(first->still, second->moved);
            }
        }
    }

    SortPairs();
    return {_pairs.data(), _pairCount};
}

void ColliderSpace::SweepWithin(const Outlines& outlines) {
    for (std::size_t at = 0; at < outlines.Size(); ++at) {
        SweepAhead(outlines, at, outlines, at + 1);
    }
}

void ColliderSpace::SweepBetween(const Outlines& first, const Outlines& second) {
    // The one of the two fronts that begins first is compared with those of the other list that begin before it ends.
    const Outlines* ahead = &first;
    const Outlines* behind = &second;
    std::size_t aheadAt = 0;
    std::size_t behindAt = 0;
    while (aheadAt < ahead->Size() && behindAt < behind->Size()) {
        if (behind->minX[behindAt] < ahead->minX[aheadAt]) {
            std::swap(ahead, behind);
            std::swap(aheadAt, behindAt);
        }
        if (behind->minX[behindAt] <= ahead->maxX[aheadAt]) {
            SweepAhead(*ahead, aheadAt, *behind, behindAt);
        }
        ++aheadAt;
    }
}

void ColliderSpace::SweepAhead(const Outlines& own, std::size_t at, const Outlines& others, std::size_t from) {
    constexpr std::size_t RunLength = Outlines::RunLength;
    // The list holds a copy of the outline, read in order along with its neighbours, where the member's own lies
    // wherever its slot puts it.
    const Outlines::Run& ownRun = own.runs[at / RunLength];
    const std::size_t ownLane = at % RunLength;
    const Slot ownSlot = ownRun.slots[ownLane];
    const Object* const owner = ownRun.owners[ownLane];
    const bool isBox = (ownRun.boxes >> ownLane & 1u) != 0;
    const std::size_t count = others.Size();
    // Each run may write a pair for each of its lanes.
    const std::size_t most = _pairCount + count - from + RunLength;
    if (_pairs.size() < most) _pairs.resize(2 * most);
    Pair* next = _pairs.data() + _pairCount;

    const Wide maxX = Splat(own.maxX[at]);
    const Wide centreX = Splat(ownRun.centreX[ownLane]);
    const Wide centreY = Splat(ownRun.centreY[ownLane]);
    const Wide centreZ = Splat(ownRun.centreZ[ownLane]);
    const Wide halfX = Splat(ownRun.halfX[ownLane]);
    const Wide halfY = Splat(ownRun.halfY[ownLane]);
    const Wide halfZ = Splat(ownRun.halfZ[ownLane]);
    const Wide radius = Splat(ownRun.radius[ownLane]);
    // The lanes of the first run before `from` take no part.
    unsigned skipped = (1u << from % RunLength) - 1;
    for (std::size_t first = from - from % RunLength; first < count; first += RunLength) {
        const Outlines::Run& run = others.runs[first / RunLength];
        // The first that begins beyond its end stops the sweep.
        const unsigned beyond = Bits(Load(run.minX) > maxX) & ~skipped;
        const unsigned before = (beyond & (0u - beyond)) - 1;

        // `gap + |gap|` is twice the gap along each axis, or 0.
        const Wide gapX = Magnitudes(Load(run.centreX) - centreX) - Load(run.halfX) - halfX;
        const Wide gapY = Magnitudes(Load(run.centreY) - centreY) - Load(run.halfY) - halfY;
        const Wide gapZ = Magnitudes(Load(run.centreZ) - centreZ) - Load(run.halfZ) - halfZ;
        const Wide twiceX = gapX + Magnitudes(gapX);
        const Wide twiceY = gapY + Magnitudes(gapY);
        const Wide twiceZ = gapZ + Magnitudes(gapZ);
        const Wide radii = Splat(2) * (Load(run.radius) + radius);
        unsigned close = before & ~skipped & Bits(twiceX * twiceX + twiceY * twiceY + twiceZ * twiceZ <= radii * radii);
        skipped = 0;

        if (isBox || (run.boxes & close) != 0) {
            for (; close != 0; close &= close - 1) {
                const auto lane = std::countr_zero(close);
                const Slot slot = run.slots[lane];
                if (run.owners[lane] == owner) continue;
                const bool box = isBox || (run.boxes >> lane & 1u) != 0;
                if (box && !_members[ownSlot].volume.Touches(_members[slot].volume)) continue;
                *next++ = {std::min(ownSlot, slot), std::max(ownSlot, slot)};
            }
        } else {
            // In a crowd touching is a toss-up: each lane writes its pair, and only one that touches keeps it. Which
            // slot is the lower is a toss-up too: the higher is the other of the two, with no branch to choose it.
            for (std::size_t lane = 0; lane < RunLength; ++lane) {
                const Slot slot = run.slots[lane];
                const Slot low = std::min(ownSlot, slot);
                *next = {low, ownSlot + slot - low};
                next += (close >> lane & 1u) & unsigned{run.owners[lane] != owner};
            }
        }
        if (beyond != 0) break;
    }
    _pairCount = next - _pairs.data();
}

void ColliderSpace::SortPairs() {
    if (_pairCount < 2) return;
    // By `high`, then stably by `low`: for each, the pairs of each slot are counted in one pass, and then each pair
    // is moved to its place.
    const std::span<const Pair> pairs(_pairs.data(), _pairCount);
    _highStarts.assign(_members.size() + 1, 0);
    _lowStarts.assign(_members.size() + 1, 0);
    for (const Pair& pair : pairs) {
        ++_highStarts[pair.high + 1];
        ++_lowStarts[pair.low + 1];
    }
    std::partial_sum(_highStarts.begin(), _highStarts.end(), _highStarts.begin());
    std::partial_sum(_lowStarts.begin(), _lowStarts.end(), _lowStarts.begin());
    _sortRoom.resize(_pairCount);
    for (const Pair& pair : pairs) _sortRoom[_highStarts[pair.high]++] = pair;
    for (const Pair& pair : _sortRoom) _pairs[_lowStarts[pair.low]++] = pair;
}

std::vector<ColliderSpace::Found> ColliderSpace::Search(Vec3 min, Vec3 max, LayerMask layers) {
    ReadStaleVolumes();
    std::vector<Found> found;
    for (const Group& group : _groups) {
        if (!layers.Has(group.layer)) continue;
        // Unless something has changed since, the slots are still in order of where they begin.
        const bool ordered = group.ordered && !group.changed;
        for (const Slot slot : group.slots) {
            const Outline& outline = _outlines[slot];
            if (outline.minX > max.x) {
                if (ordered) break;
                continue;
            }
            if (outline.maxX < min.x || IsRemoved(slot)) continue;
            // On which side of the box each lies is a toss-up: `std::abs` clears the sign with a mask where glm's
            // chooses by a branch. The two differ only in the sign of a zero or of what is not a number, which no
            // comparison sees.
            const Vec3 across = glm::clamp(outline.centre, min, max) - outline.centre;
            const float beyondY = std::abs(across.y) - outline.half.y;
            const float beyondZ = std::abs(across.z) - outline.half.z;
            if (std::max(beyondY, beyondZ) <= outline.radius) {
                const Member& member = _members[slot];
                found.push_back({member.collider, member.volume});
            }
        }
    }
    return found;
}

std::uint64_t ColliderSpace::Changes(LayerMask layers) {
    ReadStaleVolumes();
    // Each count only grows, so their sum stays the same only while every one of them does.
    std::uint64_t changes = 0;
    for (const Group& group : _groups) {
        if (layers.Has(group.layer)) changes += group.changes;
    }
    return changes;
}

}  // namespace engine
