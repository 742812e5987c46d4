#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/battle/units/ITargetData.h"
#include "game/framework/WaitTimeLogic.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A shot that reaches its target in a fixed time, wherever that goes. It vanishes if either of the two dies first.
class Projectile : public Component {
public:
    void Describe(Fields& fields) override;

    /// `unitData` is the shooter, whose damage at the time of arrival is dealt.
    virtual void StartMovement(std::shared_ptr<UnitData> unitData, Target enemyData, bool showDamage);

protected:
    virtual void ShotUpdated(const ITargetData& enemyData);
    virtual void OnEndShot() { Owner().Destroy(); }

    Vec3 StartPoint() const { return _startPoint; }

private:
    Routine ShotCoroutine(std::shared_ptr<UnitData> unitData, Target enemyData, bool showDamage);

    float _flightTime = 0.25f;
    float _currentFlightTime = 0;  ///< Seconds left.
    Vec3 _startPoint;
};

/// A bolt that stays stuck in its target.
class CrossbowProjectile : public Projectile {
public:
    void Describe(Fields& fields) override;
    void StartMovement(std::shared_ptr<UnitData> unitData, Target enemyData, bool showDamage) override;

private:
    void Update(float delta) override;
    void OnEndShot() override;

    float _lifeTime = 30;  ///< Counted from the shot.
    WaitTimeLogic _lifeTimeLogic;
    Target _enemyData;
};

/// A ray that joins the weapon to its target for the time of the flight.
class LaserProjectile : public Projectile {
public:
    void Describe(Fields& fields) override;

private:
    void ShotUpdated(const ITargetData& enemyData) override;

    Ref<LineRenderer> _lineRenderer;
};

}  // namespace game
