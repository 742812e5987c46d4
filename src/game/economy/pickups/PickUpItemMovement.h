#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/pickups/IMovingLogic.h"
#include "game/economy/pickups/PickUpItemMovementData.h"

namespace game {

/// Moves a pick-up. A new movement replaces the one under way, whose end action then never runs.
class PickUpItemMovement : public Component {
public:
    void Describe(Fields& fields) override;

    /// The point under or over `position` at the height at which pick-ups lie.
    static Vec3 GroundPoint(Vec3 position);

    const PickUpItemMovementData& Data() const;
    bool IsMoving() const { return _movingLogic && _movingLogic->IsMoving(); }

    void MoveInParabola(Vec3 end, float height, float time, Action onEndMoving);
    void MoveToPoint(Ref<Object> end, float time, Action onEndMoving);
    void MoveToCollector(Ref<Object> to, Action onMoveEnded);

    /// A hop to any side of `ground`, and a small bounce onward.
    void LaunchRandom(Vec3 ground);

    /// One hop to the side of `ground` that faces the centre, within a fan of `angle` degrees.
    void LaunchRandom(Vec3 ground, Vec3 clampCenterPosition, float angle);

private:
    void Update(float delta) override;
    void OnEndMoving();
    float DrawHeight() const;

    bool _useGeneralSetting = true;
    PickUpItemMovementData _data;

    std::shared_ptr<IMovingLogic> _movingLogic;
    Action _onEndMoving;
};

}  // namespace game
