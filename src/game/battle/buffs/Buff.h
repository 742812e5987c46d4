#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Ref.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffsState.h"

namespace game {

/// A buff at work. Only the `BuffController` activates and deactivates it.
class Buff : public Tracked {
public:
    /// The end time of a record that no purge removes.
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

    Buff(const game::BuffAsset& asset, std::shared_ptr<BuffState> state) : _state(std::move(state)), _asset(asset) {}

    const game::BuffAsset& BuffAsset() const { return _asset; }
    const BuffState& State() const { return *_state; }

    /// Unless the kind knows better, once the saved end time has come.
    virtual bool IsFinished() const { return _state->IsOver(); }
    virtual void Activate() = 0;
    virtual void Deactivate() {}

    /// When it would end if it began now.
    std::int64_t GetEndTime() const;

protected:
    /// A record that has an end time keeps it, so a restored buff runs for what is left.
    void StampEndTime();

    const std::shared_ptr<BuffState> _state;

private:
    const game::BuffAsset& _asset;
};

/// Base of the kind of buff that runs assets of class `A`.
template <class A>
class BuffOf : public Buff {
public:
    using AssetKind = A;

    BuffOf(const A& asset, std::shared_ptr<BuffState> state) : Buff(asset, std::move(state)) {}

protected:
    const A& Asset() const { return static_cast<const A&>(BuffAsset()); }
};

}  // namespace game
