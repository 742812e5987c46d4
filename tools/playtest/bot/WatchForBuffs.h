#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "playtest/bot/Behaviour.h"

namespace engine {
class Object;
}

namespace playtest {

class Recovery;

/// Allowed videos, takes what the side of the screen offers for one. Help in a fight, such as a building's buff or
/// barrage during its reload, or a buff after a death, only where the fight is hard or long: a boss, a dig that the
/// sides keep coming for, or more enemies than friends in view; and as one video's help lasts a while, not again for
/// that long. Coins only where they buy something soon. An offer that it has pressed is left alone for a while,
/// whether or not a video came of it.
class WatchForBuffs : public Behaviour {
public:
    WatchForBuffs(bool watchesVideos, const Recovery& recovery) : _watchesVideos(watchesVideos), _recovery(recovery) {}

    bool TryAct(Hands& hands) override;

private:
    bool _watchesVideos;
    const Recovery& _recovery;
    std::vector<std::pair<engine::Ref<engine::Object>, double>> _pressed;  ///< With the unscaled time of the press.
    double _lastHelp = -1e9;                                               ///< Unscaled time.
};

}  // namespace playtest
