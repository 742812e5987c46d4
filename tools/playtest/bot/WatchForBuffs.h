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

/// Allowed videos, takes what the side of the screen offers for one to help in a fight, such as a building's buff or
/// barrage during its reload, or a buff after a death, but only in the middle of a fight, where it helps now. An offer
/// that it has pressed is left alone for a while, whether or not a video came of it.
class WatchForBuffs : public Behaviour {
public:
    WatchForBuffs(bool watchesVideos, const Recovery& recovery) : _watchesVideos(watchesVideos), _recovery(recovery) {}

    bool TryAct(Hands& hands) override;

private:
    bool _watchesVideos;
    const Recovery& _recovery;
    std::vector<std::pair<engine::Ref<engine::Object>, double>> _pressed;  ///< With the unscaled time of the press.
};

}  // namespace playtest
