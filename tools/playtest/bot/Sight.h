#pragma once

namespace playtest {

/// What the screen shows of the arena: the living units of the player's side and of the others that stand in the
/// picture. A player judges a fight by this, not by what happens out of view.
struct Sight {
    /// Looks at the picture now. Nothing is in view while there is no camera.
    static Sight OfTheArena();

    /// Enemies, less friends.
    int Lead() const { return enemies - friends; }

    int friends = 0;  ///< The player among them.
    int enemies = 0;
    bool hasBoss = false;
};

}  // namespace playtest
