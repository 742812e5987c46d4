#pragma once

#include "game/base/buildings/Building.h"
#include "game/base/clones/CloneBuildingAssets.h"
#include "game/base/clones/CloneBuildingStates.h"
#include "game/base/transfer/UnsafeFlightItemsLogic.h"
#include "game/battle/clones/SpawnCloneLogic.h"

namespace game {

class CapsuleView;
class SpawnCloneBuildingView;

/// A capsule that makes its own clones up to the side's limit or, while it holds a balloon, that balloon's without one.
/// The balloon is not saved.
class SpawnCloneBuilding : public Building<SpawnCloneBuildingState, SpawnCloneBuildingAsset>,
                           public IUnsafeFlightItemsState,
                           public ICanFlightItems {
public:
    void Describe(Fields& fields) override;

    /// For its own clones, not for a balloon's.
    void SetBuffAsset(const CloneBuffAsset* asset);

    /// A balloon that makes no kind of clone is logged, and changes nothing.
    void SetBalloonItemAsset(const ItemAsset& item);
    void ClearBalloonItemAsset();

    double FromMaxFlightValue() const override;
    double ToMaxFlightValue() const override { return _balloonItemAsset ? 0 : 1; }
    const ItemAsset* RemoveFlightValue(double value) override;
    void AddFlightValue(double value) override;
    bool CanFlight() const override;

    bool CanGetBalloon = false;

private:
    void OnInit() override;
    void InitAfterBuildingComplete() override;
    void OnBuildingComplete() override;
    void Clear() override;
    void Update(float delta) override;

    void InitDefaultSpawner();
    void InitBalloonSpawner();
    void RestartSpawners();

    Ref<Object> _spawnPoint;
    Ref<ParticleEmitter> _spawnEffect;
    Ref<GunMorpherSequence> _spawnEffectSequence;
    Ref<PlayerChecker> _flightPlayerChecker;
    Ref<Object> _flightPoint;
    Ref<SpawnCloneBuildingView> _view;
    Ref<CapsuleView> _capsuleView;

    SpawnCloneLogic _spawnCloneLogic;
    std::shared_ptr<SpawnCloneData> _spawnCloneData;
    SpawnCloneLogic _balloonSpawnCloneLogic;
    std::shared_ptr<SpawnCloneByItemData> _balloonSpawnCloneData;
    const ItemAsset* _balloonItemAsset = nullptr;
    const ItemAsset* _flightItemAsset = nullptr;  ///< The balloon on its way here.
    WaitTimeLogic _balloonSpawnLogic;             ///< How long the balloon lasts.
    UnsafeFlightItemsLogic _flightItemsLogic;
};

}  // namespace game
