#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class Unit;
class UnitData;

/// Takes and drops enemy units as their beacons meet and part.
class AttackUnitBeaconLogic {
public:
    AttackUnitBeaconLogic(Ref<Unit> unit, bool isActive) : _unit(unit), _isActive(isActive) {}

    std::shared_ptr<UnitData> CurrentData() const;

    /// A unit that has an enemy leaves it only for the player.
    bool TryAdd(const Collider& other) const;
    bool TryRemove(const Collider& other) const;

private:
    Ref<Unit> _unit;
    bool _isActive;
};

/// Takes and drops mining objects as a beacon reaches and leaves them.
class AttackMiningObjectLogic {
public:
    AttackMiningObjectLogic(Ref<Unit> unit, bool isActive) : _unit(unit), _isActive(isActive) {}

    std::shared_ptr<UnitData> CurrentData() const;

    /// A unit that has a target keeps it.
    bool TryAdd(const Collider& other) const;
    bool TryRemove(const Collider& other) const;

private:
    Ref<Unit> _unit;
    bool _isActive;
};

/// The trigger round a unit in which it notices enemies. Its radius is also how far the unit searches for one.
class AttackBeacon : public Component {
public:
    void Describe(Fields& fields) override;

    const Ref<game::Unit>& Unit() const { return _unit; }

private:
    void OnStart() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    float Radius() const;

    Ref<game::Unit> _unit;
    Ref<Collider> _collider;
    std::optional<AttackUnitBeaconLogic> _attackUnitBeaconLogic;
    std::optional<AttackMiningObjectLogic> _attackMiningObjectLogic;
};

}  // namespace game
