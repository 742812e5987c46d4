/*
 * Declares a salvo's settings and the little state that carries it between frames: how many
 * bullets have left, whether more are due, and the wait before the next. The settings are held by
 * reference and must outlive the ability.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/abilities/AgentAbility.h"
#include "game/battle/events/DeathZone.h"

namespace game {

class ThrowInArcBullet;

/// Times are seconds.
struct ThrowInArcObjectAbilityData : AbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    std::string TriggerName;
    float Cooldown = 0;
    int BulletSpawnCount = 1;
    float BulletSpawnInterval = 1;
    float BulletMoveHeight = 2;
    float BulletMoveTime = 2;
    Template<ThrowInArcBullet> BulletPrefab;
    Ref<Object> BulletSpawnPoint;             ///< Without one, the unit itself.
    std::vector<Ref<Object>> BulletToPoints;  ///< Taken in turn.
    CustomEffectData BulletSpawnEffectData;
    game::DamageInRadiusData DamageInRadiusData;
    Template<DeathZone> BulletDeathZonePrefab;
    std::optional<DeathZoneData> BulletDeathZoneData;
};

/// A salvo of bullets lobbed at set points, of which the first leaves at once.
class ThrowInArcObjectAbility : public AgentAbility {
public:
    ThrowInArcObjectAbility(AbilityUnitAI& context, const ThrowInArcObjectAbilityData& data)
        : AgentAbility(context), _data(data) {}

    // The cooldown runs from the first bullet, not the last: 4 bullets 1 second apart take 3
    // seconds, so a cooldown of 5 leaves 2 after the salvo.
    bool IsAvailable() override { return IsAlive() && IsReadyToUse(); }
    // Death cuts a salvo short, whatever is still due.
    bool IsPlay() override { return _isPlaying && IsAlive(); }
    void Play() override;
    void DoUpdate(float delta) override;

private:
    void Throw();

    const ThrowInArcObjectAbilityData& _data;
    int _spawnCount = 0;
    bool _isPlaying = false;
    WaitTimeLogic _waitTimeLogic;
};

}  // namespace game
