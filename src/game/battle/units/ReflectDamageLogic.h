#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/battle/units/ITargetData.h"

namespace game {

class CustomEffect;

struct ReflectDamageData {
    void Describe(Fields& fields);

    float ReflectDamageMultiplier = 0;
    float Delay = 0;
    Template<CustomEffect> Effect;
};

/// Sends a share of each hit back to the attacker, a moment later.
class ReflectDamageLogic {
public:
    ReflectDamageLogic(const Target& from, const ReflectDamageData& data) : _from(from), _data(data) {}

    /// It lands even if the owner is gone by then.
    void StartReflect(const Target& target, float damage) const;
    float GetReflectDamage(float damage) const;

private:
    std::weak_ptr<ITargetData> _from;
    ReflectDamageData _data;
};

}  // namespace game
