#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

class Recovery;

/// Allowed videos, takes what the side of the screen offers for one to help in a fight, such as a building's buff or
/// barrage during its reload, or a buff after a death, but only in the middle of a fight, where it helps now.
class WatchForBuffs : public Behaviour {
public:
    WatchForBuffs(bool watchesVideos, const Recovery& recovery) : _watchesVideos(watchesVideos), _recovery(recovery) {}

    bool TryAct(Hands& hands) override;

private:
    bool _watchesVideos;
    const Recovery& _recovery;
};

}  // namespace playtest
