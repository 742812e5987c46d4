/*
 * Moves forward on every update while two coroutines started by Fire run alongside: one ends the
 * flight after a time limit, the other steers towards an enemy and damages it on arrival. Both
 * finish in Explode, which stops the other, so only the first to get there counts.
 */
#include "game/battle/projectiles/Rocket.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(Rocket);

namespace {

constexpr float ExplosionLifeTime = 3;

}  // namespace

void Rocket::Describe(Fields& fields) {
    fields.Add("explosionRadius", explosionRadius);
    fields.Add("_speed", _speed);
    fields.Add("_rotateSpeed", _rotateSpeed);
    fields.Add("_autoTargetDelay", _autoTargetDelay);
    fields.Add("_selfDestructDelay", _selfDestructDelay);
    fields.Add("_explosionFX", _explosionFX);
}

void Rocket::Fire(std::shared_ptr<UnitData> main, Vec3 target) {
    _main = std::move(main);
    Owner().SetRotation(LookRotation(target - Position()));
    // Both delays count from launch: with 1 and 5 seconds, homing has about 4 seconds to succeed.
    StartRoutine(SelfDestruct());
    StartRoutine(Fly());
}

void Rocket::Update(float delta) {
    Owner().SetPosition(Position() + Owner().Forward() * _speed * delta);
}

Routine Rocket::SelfDestruct() {
    co_await Seconds(_selfDestructDelay);
    Explode();
}

Routine Rocket::Fly() {
    co_await Seconds(_autoTargetDelay);
    Target target;
    while (true) {
        if (!target) target = DrawTarget();
        // A lost target is dropped here and another is drawn on the next frame; until then the
        // rocket flies straight on. With no enemies it keeps looking until the time limit.
        if (target && (target->Health().IsDie() || !target->CenterPoint())) target = nullptr;
        if (target) {
            const Vec3 goal = target->PositionHolder().GetPosition();
            TurnTowards(goal);
            // The only way out of the loop, so target is set below.
            if (glm::distance(Position(), goal) <= explosionRadius) break;
        }
        co_await NextFrame();
    }
    DamageManager::ShowDamageNumber(*target, _main->Damage());
    DamageManager::Damage(_main, target, {});
    Explode();
}

Target Rocket::DrawTarget() const {
    const Units enemies = CloneController::Instance().GetEnemies(_main->CloneSide());
    return enemies.empty() ? nullptr : *Helper::Random(enemies);
}

void Rocket::TurnTowards(Vec3 point) {
    const Vec3 forward = Owner().Forward();
    const Vec3 wanted = Normalised(point - Position());
    // The turn is capped by the frame: 1 radian a second over 0.02 seconds allows about 1.15
    // degrees. The smaller angle wins, so the rocket does not swing past its goal.
    const float degrees = std::min(AngleBetween(forward, wanted), glm::degrees(_rotateSpeed * Time::Delta()));

    // With the point dead astern, any way round will do.
    const Vec3 axis = Normalised(glm::cross(forward, wanted));
    // The fallback axis also serves when the rocket already points at its goal, where the angle is
    // 0.
    Owner().SetRotation(LookRotation(AngleAxis(degrees, axis == Vec3() ? Owner().Up() : axis) * forward));
}

void Rocket::Explode() {
    // The effect is an object of its own, so it outlasts the rocket. It deals no damage.
    if (_explosionFX) _explosionFX.Instantiate(Position()).Destroy(ExplosionLifeTime);
    StopAllRoutines();
    Owner().Destroy();
}

}  // namespace game
