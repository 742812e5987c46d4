#pragma once

#include <queue>
#include <vector>

#include "game/base/buildings/Building.h"
#include "game/base/clones/CloneBuildingAssets.h"
#include "game/base/clones/CloneBuildingStates.h"
#include "game/base/transfer/ItemStoreDatas.h"
#include "game/base/transfer/UnsafeFlightItemsLogic.h"
#include "game/battle/clones/SpawnCloneLogic.h"

namespace game {

class SpawnCloneByItemBuildingView;

/// A vat that stores the balloons that the player brings, and turns each into one clone, the best first.
class SpawnCloneByItemBuilding : public Building<SpawnCloneByItemBuildingState, SpawnCloneByItemBuildingAsset>,
                                 public ICanFlightItems,
                                 public IUnsafeFlightItemsState {
public:
    void Describe(Fields& fields) override;

    void SetBuffAsset(const CloneBuffAsset* asset) { _spawnCloneLogic.SetBuffAsset(asset); }

    bool CanFlight() const override { return _datas.CanAdd(); }
    double FromMaxFlightValue() const override;
    double ToMaxFlightValue() const override { return Asset().Capacity - _datas.GetBusyCount(); }
    const ItemAsset* RemoveFlightValue(double value) override;
    void AddFlightValue(double value) override;

private:
    void OnInit() override;
    void InitAfterBuildingComplete() override;
    void Clear() override;
    void Update(float delta) override;

    void InitSpawner();
    void OnSpawn();
    void UpdateSpawnCloneData();

    /// That of the next balloon or, with none stored, the first there is. Balloons that have none are thrown away.
    const ItemToCloneData* FindNextEntry();

    Ref<Object> _spawnPoint;
    Ref<ParticleEmitter> _spawnEffect;
    Ref<GunMorpherSequence> _spawnEffectSequence;
    Ref<PlayerChecker> _playerChecker;
    Ref<Object> _endFlightItemPoint;
    Ref<SpawnCloneByItemBuildingView> _view;
    std::vector<Ref<Object>> _itemPoints;  ///< At least `Capacity` of them.

    SpawnCloneLogic _spawnCloneLogic;
    std::shared_ptr<SpawnCloneByItemData> _spawnCloneData;
    UnsafeFlightItemsLogic _flightItemsLogic;
    std::queue<const ItemAsset*> _flightItems;
    ItemStoreDatas _datas;
};

}  // namespace game
