#pragma once

namespace playtest {

/// How long the player has been out on the arena this time. A person who has gone out to fight stays a while before
/// going home to spend, rather than running back for every coin, and does not turn their back on an enemy to do it.
class Stint {
public:
    /// Looks where the player is. Called once a moment.
    void Update();

    /// Whether going home for a purchase or a chore makes sense: the player is not on the arena, or has fought there
    /// a good while and then had no enemy in reach, or has been out so long that something new is overdue. Once it
    /// does, it goes on doing so until the player has left, so that one who has turned for home does not turn back.
    bool MayGoHome() const { return _mayGoHome; }

    /// How many times the player has gone out to the arena. A chore that comes back faster than a trip there and home
    /// is done once between two of them.
    int Outings() const { return _outings; }

private:
    bool _isOnArena = false;
    bool _mayGoHome = true;
    int _outings = 0;
    double _since = 0;  ///< Unscaled time.
};

}  // namespace playtest
