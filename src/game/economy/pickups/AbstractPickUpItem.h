#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/units/TeleportDestinationType.h"
#include "game/economy/pickups/PickUpItemMovement.h"
#include "game/economy/rewards/RewardData.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class PickUpCollectorData;
struct PickUpItemState;

/// How a kind of pick-up behaves. Times are scaled seconds.
struct PickUpItemData {
    void Describe(Fields& fields);

    float PickUpDelay = 1;        ///< Before it can fly to a collector.
    bool IsInitManually = false;  ///< It is placed in a scene, and takes its reward and area from the next two.
    Reward RewardData;
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::Arena;
    bool HasLifeTime = false;
    float LifeTime = 0;
    bool IsNeedSave = false;  ///< It can be taken only once, which is saved under `SaveId`.
    std::string SaveId;
    bool CanCollectByEnemy = true;
    bool IgnoreMovingOnCollecting = false;  ///< It need not land before it flies to a collector.
};

/// A reward that lies in the world until a collector draws it in.
class AbstractPickUpItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only the first call counts.
    void TryInit(Reward rewardData, game::TeleportDestinationType teleportDestinationType);

    /// Taken only while it has no living collector.
    void SetCollector(std::shared_ptr<PickUpCollectorData> collectorData);

    /// Forgets that collector, or a dead one, unless it is flying already.
    void ClearCollector(const std::shared_ptr<PickUpCollectorData>& collectorData);
    bool CanCollectByPlayer() const { return !_rewardData || _rewardData->CanGet(); }
    void Destroy();

    PickUpItemMovement& Movement() const { return *_pickUpItemMovement; }
    const Reward& RewardData() const { return _rewardData; }
    game::TeleportDestinationType TeleportDestinationType() const { return _teleportDestinationType; }
    Vec3 GetPosition() const { return Position(); }
    bool IsCollected() const;
    bool HasCollector() const;

    /// Whether it is flying to its collector.
    bool AlwaysPickUp() const { return _isDuringPickUp; }

    /// Raised by `Destroy`, and so not for one that goes with its scene.
    Event<AbstractPickUpItem&> OnDestroyed;

private:
    void OnCreate() override;
    void Update(float delta) override;

    void TryStartPickUp();
    void OnArrived();
    void SetDuringPickUp(bool isDuringPickUp);

    PickUpItemData _data;
    Ref<PickUpItemMovement> _pickUpItemMovement;
    std::vector<Ref<Object>> _hideDuringMovementObjects;  ///< Hidden while it flies to a collector.

    std::shared_ptr<PickUpCollectorData> _collectorData;
    bool _isDuringPickUp = false;
    bool _isInit = false;
    bool _isDelayEnded = false;
    bool _isCollected = false;
    Reward _rewardData;
    PickUpItemState* _state = nullptr;  ///< In the saved tree; null unless it can be taken only once.
    game::TeleportDestinationType _teleportDestinationType = game::TeleportDestinationType::None;
    WaitTimeLogic _lifeTimeLogic;
    WaitTimeLogic _delayLogic;
};

}  // namespace game
