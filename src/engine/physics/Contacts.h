#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/ColliderSpace.h"

namespace engine {

/// Remembers which colliders touch, and tells their objects when that changes.
class Contacts {
public:
    static Contacts& Current();

    Contacts();

    /// Sends the exits, then the enters, of everything that has moved since the last call.
    void Update();

    /// Sends the exits of the colliders that were switched off. They wait for this so that no handler runs inside the
    /// call that switched one off.
    void EndRemoved();

private:
    using Pair = ColliderSpace::Pair;

    /// Brings `_touching` up to date with a sweep, and lists the changes.
    void Compare(std::span<const Pair> swept);
    void Begin(Pair pair);
    void SendExits();
    bool HasRemoved(Pair pair) const { return _space.IsRemoved(pair.low) || _space.IsRemoved(pair.high); }

    ColliderSpace& _space = ColliderSpace::Current();
    std::vector<Pair> _touching;  ///< In order of key.
    std::vector<Pair> _previous;
    std::vector<Pair> _begun;
    std::vector<Pair> _ended;
    Subscription _beforeDestroyHooks;
};

}  // namespace engine
