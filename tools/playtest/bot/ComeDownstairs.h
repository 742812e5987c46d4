#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Where to walk in order to get to `goal`: there, or into a teleport that leads to it. Nothing when there is no way.
std::optional<engine::Vec3> NextStopTowards(engine::Vec3 goal);

/// Leaves the second floor once there is nothing more to do there.
class ComeDownstairs final : public Behaviour {
public:
    bool TryAct(Hands& hands) override;
};

}  // namespace playtest
