#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/battle/units/ITargetData.h"

namespace game {

/// Flies straight at first, then homes in on a random enemy, and on another if that one dies.
class Rocket : public Component {
public:
    void Describe(Fields& fields) override;

    /// `main` has launched it, and lends it its side and damage. `target` is only where it heads at first.
    void Fire(std::shared_ptr<UnitData> main, Vec3 target);

private:
    void Update(float delta) override;

    Routine SelfDestruct();
    Routine Fly();
    Target DrawTarget() const;
    void TurnTowards(Vec3 point);
    void Explode();

    float explosionRadius = 1;  ///< How near it must come; it hurts only its target.
    float _speed = 5;
    float _rotateSpeed = 1;  ///< Radians a second.
    float _autoTargetDelay = 1;
    float _selfDestructDelay = 5;
    Template<> _explosionFX;
    std::shared_ptr<UnitData> _main;
};

}  // namespace game
