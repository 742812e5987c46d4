#pragma once

#include "engine/core/Math.h"
#include "game/framework/Prelude.h"

namespace game {

class IGetPosition {
public:
    virtual ~IGetPosition() = default;
    virtual Vec3 GetPosition() const = 0;
};

class IGetAttackPosition {
public:
    virtual ~IGetAttackPosition() = default;

    /// The point that an attacker standing at `from` aims at.
    virtual Vec3 GetAttackPosition(Vec3 from) const = 0;
};

class ISetPosition {
public:
    virtual ~ISetPosition() = default;

    /// Jumps there at once.
    virtual void SetPosition(Vec3 newPosition) = 0;
};

/// The component that knows where a unit or a mining object is.
class IPositionHolder : public IGetPosition, public IGetAttackPosition, public ISetPosition {
public:
    virtual Vec3 GetForward() const = 0;
    virtual Object& GetTransform() const = 0;
};

}  // namespace game
