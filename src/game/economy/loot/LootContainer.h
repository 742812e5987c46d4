#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/economy/loot/RespawnContainerLogic.h"

namespace game {

/// Something that the player opens by standing at it. It needs a `Guid` beside it, under which its opening is saved,
/// and its place in a scene is after the game controller.
class LootContainer : public Component {
public:
    void Describe(Fields& fields) override;

    virtual bool CanCollect() const { return _state && !AlwaysCollect() && !_isOpening; }

    /// `state` must outlive it. One that is opened and never comes back destroys itself.
    virtual void Init(LootContainerState& state);
    virtual void StartCollect();
    virtual void EndCollect();
    virtual void Collect();

    /// Whether it is saved as opened.
    bool AlwaysCollect() const;
    float TimeCollect() const { return _timeCollect; }
    const std::string& Id() const;
    Vec3 WorldPosition() const { return Position(); }

    Event<LootContainer&> OnCollect;
    Event<LootContainer&> OnDestroyed;

protected:
    /// Starts the opening. It must call `OnRewardGiven` once the reward exists, and ends by hiding the object.
    virtual void GiveReward() = 0;
    virtual void Respawn();

    /// From now on a save holds it as opened. Any sooner, the reward would be lost if the game stopped.
    void OnRewardGiven();

private:
    void OnCreate() override;
    void OnDisable() override { _isOpening = false; }

    bool _isInitManually = false;  ///< Whether it initialises itself when it is created.
    float _timeCollect = 1;        ///< Scaled seconds that the player must stand at it.
    bool _isRespawn = false;
    std::int64_t _respawnTime = 1;  ///< Seconds of the wall clock.
    Ref<Object> _collectView;       ///< Shown while the player works on it.

    LootContainerState* _state = nullptr;
    std::optional<RespawnContainerLogic> _respawnLogic;
    bool _isOpening = false;
};

}  // namespace game
