#include "engine/physics/ColliderSpace.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Launch.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// Unlike `glm::abs`, this compiles to no branch.
Vec3 Magnitudes(Vec3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

}  // namespace

ColliderSpace& ColliderSpace::Current() {
    return PerLaunch<ColliderSpace>();
}

ColliderSpace::Slot ColliderSpace::Add(Collider& collider) {
    if (_free.empty()) {
        _free.push_back(static_cast<Slot>(_members.size()));
        _members.emplace_back();
        _states.emplace_back();
    }
    const Slot slot = _free.back();
    _free.pop_back();
    _members[slot] = {.collider = &collider, .group = GroupOf(collider)};
    _states[slot] = {};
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

void ColliderSpace::Remove(Slot slot) {
    _states[slot].removed = true;
    _groups[_members[slot].group].changed = true;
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

void ColliderSpace::ReadStaleVolumes() {
    for (const Slot slot : _stale) {
        Member& member = _members[slot];
        const Volume& volume = member.volume = member.collider->WorldVolume();
        const Vec3 reach = volume.Reach();
        member.outline = {.minX = volume.centre.x - reach.x,
                          .maxX = volume.centre.x + reach.x,
                          .centre = volume.centre,
                          .half = volume.isBox ? reach : volume.half,
                          .radius = volume.radius,
                          .slot = slot,
                          .owner = &member.collider->Owner(),
                          .isBox = volume.isBox};
        _states[slot].stale = false;
        _states[slot].moved = true;
        _groups[member.group].changed = true;
    }
    _stale.clear();
}

void ColliderSpace::Arrange(Group& group) {
    if (!std::exchange(group.changed, false) && group.moved.empty()) return;

    // An insertion sort, since the order hardly changes from one step to the next.
    std::vector<Slot>& slots = group.slots;
    for (std::size_t next = 1; next < slots.size(); ++next) {
        const Slot slot = slots[next];
        const float minX = _members[slot].outline.minX;
        std::size_t place = next;
        for (; place > 0 && _members[slots[place - 1]].outline.minX > minX; --place) slots[place] = slots[place - 1];
        slots[place] = slot;
    }

    group.moved.clear();
    group.still.clear();
    for (const Slot slot : slots) {
        State& state = _states[slot];
        state.swept = std::exchange(state.moved, false);
        (state.swept ? group.moved : group.still).push_back(_members[slot].outline);
    }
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

    SortPairsBy(&Pair::high);
    SortPairsBy(&Pair::low);
    return {_pairs.data(), _pairCount};
}

void ColliderSpace::SweepWithin(std::span<const Outline> outlines) {
    for (; !outlines.empty(); outlines = outlines.subspan(1)) SweepAhead(outlines.front(), outlines.subspan(1));
}

void ColliderSpace::SweepBetween(std::span<const Outline> first, std::span<const Outline> second) {
    while (!first.empty() && !second.empty()) {
        if (second.front().minX < first.front().minX) std::swap(first, second);
        if (second.front().minX <= first.front().maxX) SweepAhead(first.front(), second);
        first = first.subspan(1);
    }
}

void ColliderSpace::SweepAhead(const Outline& outline, std::span<const Outline> others) {
    if (_pairs.size() < _pairCount + others.size()) _pairs.resize(2 * (_pairCount + others.size()));
    Pair* next = _pairs.data() + _pairCount;
    for (const Outline& other : others) {
        if (other.minX > outline.maxX) break;
        // In a crowd touching is a toss-up, so this is written without a branch on it: `beyond + |beyond|` is twice the
        // gap along each axis, or 0.
        const Vec3 beyond = Magnitudes(other.centre - outline.centre) - other.half - outline.half;
        const float radii = 2 * (other.radius + outline.radius);
        bool touches = (SqrLength(beyond + Magnitudes(beyond)) <= radii * radii) & (other.owner != outline.owner);
        if (outline.isBox || other.isBox) {
            touches = touches && _members[outline.slot].volume.Touches(_members[other.slot].volume);
        }
        *next = {std::min(outline.slot, other.slot), std::max(outline.slot, other.slot)};
        next += touches;
    }
    _pairCount = next - _pairs.data();
}

void ColliderSpace::SortPairsBy(Slot Pair::*part) {
    if (_pairCount < 2) return;
    const std::span<const Pair> pairs(_pairs.data(), _pairCount);
    _sortStarts.assign(_members.size() + 1, 0);
    for (const Pair& pair : pairs) ++_sortStarts[pair.*part + 1];
    std::partial_sum(_sortStarts.begin(), _sortStarts.end(), _sortStarts.begin());
    _sortRoom.resize(_pairs.size());
    for (const Pair& pair : pairs) _sortRoom[_sortStarts[pair.*part]++] = pair;
    _pairs.swap(_sortRoom);
}

std::vector<ColliderSpace::Found> ColliderSpace::Search(Vec3 min, Vec3 max, LayerMask layers) {
    ReadStaleVolumes();
    std::vector<Found> found;
    for (const Group& group : _groups) {
        if (!layers.Has(group.layer)) continue;
        for (const Slot slot : group.slots) {
            const Member& member = _members[slot];
            const Outline& outline = member.outline;
            if (outline.minX > max.x || outline.maxX < min.x || IsRemoved(slot)) continue;
            const Vec3 beyond = glm::abs(glm::clamp(outline.centre, min, max) - outline.centre) - outline.half;
            if (std::max(beyond.y, beyond.z) <= outline.radius) found.push_back({member.collider, member.volume});
        }
    }
    return found;
}

}  // namespace engine
