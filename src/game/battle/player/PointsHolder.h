#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

/// Hands out its points in turn.
class PointsHolder {
public:
    void Describe(Fields& fields);

    /// Empty when it has none.
    Ref<Object> GetNextPoint();

private:
    std::vector<Ref<Object>> _points;
    int _currentIndex = -1;
};

}  // namespace game
