/*
 * Turns the pairs of each sweep into enter and exit messages by comparing them with the pairs that
 * touched before. An update first ends the contacts of removed colliders, then sweeps, sends
 * exits, sends enters, and ends what those handlers removed. Removed slots stay readable until no
 * remembered pair names them.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {

Contacts& Contacts::Current() {
    return PerLaunch<Contacts>();
}

Contacts::Contacts() : _beforeDestroyHooks(World::Current().BeforeDestroyHooks.Subscribe([this] { EndRemoved(); })) {}

void Contacts::Update() {
    EndRemoved();
    Compare(_space.Sweep());
    SendExits();
    for (const Pair pair : _begun) Begin(pair);
    _begun.clear();
    EndRemoved();
}

// Both lists are in order of key, so one merge finds the changes. With 1, 2 before and 2, 3 swept,
// 2 stays and 3 begins. Pair 1 ends only if the sweep looked at it: two colliders that stood still
// are missing from a sweep even while they touch.
void Contacts::Compare(std::span<const Pair> swept) {
    _previous.swap(_touching);
    _touching.clear();
    auto old = _previous.begin();
    const auto passMissing = [&] {
        (_space.WasSwept(*old) ? _ended : _touching).push_back(*old);
        ++old;
    };
    for (const Pair pair : swept) {
        while (old != _previous.end() && old->Key() < pair.Key()) passMissing();
        if (old != _previous.end() && old->Key() == pair.Key()) {
            ++old;
        } else {
            _begun.push_back(pair);
        }
        _touching.push_back(pair);
    }
    while (old != _previous.end()) passMissing();
}

void Contacts::Begin(Pair pair) {
    if (HasRemoved(pair)) {
        // An earlier handler switched one off. Neither side hears of this contact, so it must have no exit either.
        _touching.erase(std::ranges::lower_bound(_touching, pair.Key(), {}, &Pair::Key));
        return;
    }
    // Both sides hear of it even if the first handler switches a collider off. The pair is still
    // in `_touching`, so `EndRemoved` sends the matching exit.
    Collider& low = _space.At(pair.low);
    Collider& high = _space.At(pair.high);
    low.Owner().SendContactEnter(high);
    high.Owner().SendContactEnter(low);
}

void Contacts::SendExits() {
    for (const Pair pair : _ended) {
        Collider& low = _space.At(pair.low);
        Collider& high = _space.At(pair.high);
        low.Owner().SendContactExit(high);
        high.Owner().SendContactExit(low);
    }
    _ended.clear();
}

void Contacts::EndRemoved() {
    // The handlers may switch off more.
    while (_space.HasRemovals()) {
        auto kept = _touching.begin();
        for (const Pair pair : _touching) {
            if (HasRemoved(pair)) {
                _ended.push_back(pair);
            } else {
                *kept++ = pair;
            }
        }
        _touching.erase(kept, _touching.end());
        // Slots are freed only in a round that found no pair to end, because `SendExits` still
        // reads the colliders through them.
        if (_ended.empty()) _space.Release();
        SendExits();
    }
}

}  // namespace engine
