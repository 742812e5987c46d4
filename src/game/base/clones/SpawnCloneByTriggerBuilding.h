#pragma once

#include <string>
#include <vector>

#include "game/ads/AdsButtonLogic.h"
#include "game/base/buildings/Building.h"
#include "game/base/clones/CloneBuildingAssets.h"
#include "game/base/clones/CloneBuildingStates.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/battle/clones/SpawnCloneLogic.h"

namespace game {

class CapsuleView;
class PlayerChecker;
class PremiumButtonUI;
class SpawnCloneByTriggerBuildingView;

/// A capsule that sells a group of big clones to a player who stands in its zone, and then reloads by the wall clock.
/// Whenever they cannot be paid for, a video brings them.
class SpawnCloneByTriggerBuilding
    : public Building<SpawnCloneByTriggerBuildingState, SpawnCloneByTriggerBuildingAsset> {
public:
    void Describe(Fields& fields) override;

    void SetBuffAsset(const CloneBuffAsset* asset);

private:
    void OnInit() override;
    void InitAfterBuildingComplete() override;
    void OnBuildingComplete() override;
    void Update(float delta) override;

    std::shared_ptr<SpawnCloneData> CreateSpawnCloneData(std::size_t number);
    void InitSpawner();
    void InitAdsButton();
    void InitPremiumButton();

    /// For a video, which may end after the building has gone.
    Action ForceSpawnAction();

    bool HasCost() const;
    bool IsReload();
    bool CanStartSpawn();
    bool CanShowPremiumButton() const;
    bool CanShowAdsButtonByBuilding();
    void OnStartSpawn();
    void OnStartForceSpawn();

    std::vector<Ref<Object>> _spawnPoints;  ///< The clones of a group take these in turn, and the effects likewise.
    std::vector<Ref<ParticleEmitter>> _spawnEffects;
    Ref<SpawnCloneByTriggerBuildingView> _view;
    Ref<PlayerChecker> _playerChecker;
    Ref<GunMorpherSequence> _spawnEffectSequence;
    Ref<CapsuleView> _capsuleView;
    Ref<PlayerChecker> _adsPlayerChecker;
    Ref<Object> _dummyAdsButton;
    std::string _placement = "big_clone";
    std::string _itemId = "big_clone";

    SpawnCloneLogic _spawnCloneLogic;
    ChangeCostLogic _changeCostLogic;
    AdsButtonLogic _adsButtonLogic;
    Ref<PremiumButtonUI> _premiumButtonUI;
};

}  // namespace game
