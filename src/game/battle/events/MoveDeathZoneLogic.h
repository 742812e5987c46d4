#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class DeathZone;

struct MoveDeathZoneData {
    void Describe(Fields& fields);

    std::vector<Ref<Object>> Points;
    bool CanMove = false;
    float ChangeTargetTime = 5;  ///< Seconds that it stays on a point.
    float Speed = 1;
};

/// Puts a zone on one of its points and, if it can move, takes it from point to point. It is harmless on the way.
class MoveDeathZoneLogic {
public:
    static constexpr float DistanceTolerance = 0.1f;

    /// `data` must outlive this.
    void Init(DeathZone& zone, const MoveDeathZoneData& data);

    /// Does nothing once the zone has ended its own life.
    void DoUpdate(float delta);

private:
    void Stay();
    void ChangeTarget();

    Ref<DeathZone> _deathZone;
    const MoveDeathZoneData* _data = nullptr;
    Ref<Object> _target;
    WaitTimeLogic _changeTargetLogic;
    bool _isMoving = false;
};

}  // namespace game
