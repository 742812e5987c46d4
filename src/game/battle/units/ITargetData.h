#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class Health;
class IPositionHolder;
class UnitData;

/// Anything that can be attacked: a unit or a mining object. The record may outlive its scene object; its health can
/// then still be read, but asking for its position throws.
class ITargetData : public std::enable_shared_from_this<ITargetData> {
public:
    virtual ~ITargetData() = default;

    virtual IPositionHolder& PositionHolder() const = 0;
    virtual game::Health& Health() const = 0;
    virtual float Damage() const = 0;

    /// Where hits, numbers and effects show.
    const Ref<Object>& CenterPoint() const { return _centerPoint; }
    void SetCenterPoint(Ref<Object> point) { _centerPoint = point; }

    /// Where the effects of buffs and reflections show.
    const Ref<Object>& BuffPoint() const { return _buffPoint; }
    void SetBuffPoint(Ref<Object> point) { _buffPoint = point; }

    /// Null for a mining object.
    virtual UnitData* AsUnit() { return nullptr; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsDrone() const { return false; }

private:
    Ref<Object> _centerPoint;
    Ref<Object> _buffPoint;
};

/// An attacker or a victim, or none.
using Target = std::shared_ptr<ITargetData>;
using Targets = std::vector<Target>;

}  // namespace game
