#pragma once

#include <memory>
#include <optional>

#include "game/battle/ai/NeedActivateView.h"
#include "game/battle/ai/PatrolPath.h"

namespace game {

/// Someone who strolls round the base, for show.
class PatrolMovement : public NeedActivateView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void Update(float delta) override;
    void WalkOn();

    Ref<NavAgent> _agent;
    std::shared_ptr<PatrolPathData> _data;
    std::optional<PatrolPath> _patrolPath;
    Vec3 _nextPosition;
};

}  // namespace game
