#pragma once

#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

class ITargetData;
class Projectile;
class Weapon;

class ProjectileFactory {
public:
    /// At the weapon's shot point, facing the target. It flies once its `StartMovement` is called.
    static Projectile& CreateProjectile(const Template<Projectile>& prefab, const Weapon& weapon,
                                        const ITargetData& targetData);
};

}  // namespace game
