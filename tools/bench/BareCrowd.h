#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class NavAgent;
class Object;
}  // namespace engine

namespace bench {

/// Agents that do nothing but walk: as many as the melee had, placed as its clones are, set the way a clone's agent is,
/// and all bound for the arena's middle. What the navigation spends on them is the least that the melee could cost.
class BareCrowd {
public:
    /// `model` lends its settings to every agent. Make it once the rest of the game is switched off.
    BareCrowd(int agents, const engine::NavAgent& model);

    /// Gives `to` the settings of `from`, read through its fields as a template copy would read them.
    static void CopySettings(const engine::NavAgent& from, engine::NavAgent& to);

    /// Sets every destination, as the game does each frame, and walks them by one frame. Returns the milliseconds that
    /// the walk took.
    double Step();

private:
    std::vector<engine::NavAgent*> _agents;
    engine::Ref<engine::Object> _root;
};

}  // namespace bench
