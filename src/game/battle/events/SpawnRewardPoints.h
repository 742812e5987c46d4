#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// The places on an arena where rewards may appear.
class SpawnRewardPoints : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without the empty entries.
    const std::vector<Ref<Object>>& Points();

private:
    std::vector<Ref<Object>> _points;
    std::optional<std::vector<Ref<Object>>> _filledPoints;
};

}  // namespace game
