/*
 * Creates a projectile already placed and turned for its shot.
 */
#include "game/battle/projectiles/ProjectileFactory.h"

#include "game/battle/equipment/Weapon.h"
#include "game/battle/projectiles/Projectile.h"

namespace game {

Projectile& ProjectileFactory::CreateProjectile(const Template<Projectile>& prefab, const Weapon& weapon,
                                                const ITargetData& targetData) {
    const Vec3 from = weapon.ShotPoint().Position();
    // The target must still have its CenterPoint, which is dereferenced here for the direction of
    // flight.
    return prefab.Instantiate(from, LookRotation(targetData.CenterPoint()->Position() - from, Axis::Forward));
}

}  // namespace game
