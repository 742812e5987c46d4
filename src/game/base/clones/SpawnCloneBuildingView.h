#pragma once

#include "game/base/clones/CapsuleFillView.h"

namespace game {

class IGetProgress;
class WaitTimeLogic;
struct ItemAsset;

/// What a capsule shows of the balloon that it holds: the balloon, its seconds left, and the wait for its next clone.
class SpawnCloneBuildingView : public CapsuleFillView {
public:
    void Describe(Fields& fields) override;

    /// The timers belong to the building, which alone calls `UpdateView`.
    void Init(const WaitTimeLogic& balloonDurationLogic, const IGetProgress& balloonSpawnProgress);
    void UpdateView();

    /// Null shows no balloon.
    void UpdateBalloonGo(const ItemAsset* item);

private:
    Ref<Object> _timeGO;
    Ref<Label> _timeText;
    Ref<Object> _spawnBalloonPoint;

    const WaitTimeLogic* _balloonDurationLogic = nullptr;
    const IGetProgress* _balloonSpawnProgress = nullptr;
    Ref<Object> _balloonGO;
};

}  // namespace game
