/*
 * Sells a group of clones to a player in the zone, then refuses further sales until a saved end
 * time has passed. SpawnCloneLogic runs the wait and the spawn; through callbacks it asks this
 * building whether it may start, and tells it when a paid or a forced start happens. The paid path
 * withdraws the cost and then runs the forced path, so both set the same reload and count in the
 * same statistic. The video and premium buttons ask for a forced start directly.
 */
#include "game/base/clones/SpawnCloneByTriggerBuilding.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/ads/PremiumButtonUI.h"
#include "game/ads/PremiumButtonsManager.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/base/clones/CapsuleView.h"
#include "game/base/clones/SpawnCloneByTriggerBuildingView.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "game/ui/windows/UIFactory.h"

namespace game {
namespace {

/// Goes round the list; empty for an empty list.
template <class T>
Ref<T> InTurn(const std::vector<Ref<T>>& list, std::size_t number) {
    // The remainder wraps the number: with 3 entries, number 4 gives 4 % 3 = 1, the second entry.
    // The test for an empty list must come first, since a remainder by zero is undefined.
    return list.empty() ? nullptr : list[number % list.size()];
}

}  // namespace

REGISTER_KIND(SpawnCloneByTriggerBuilding);

void SpawnCloneByTriggerBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Add("_spawnPoints", _spawnPoints);
    fields.Add("_spawnEffects", _spawnEffects);
    fields.Add("_view", _view);
    fields.Add("_playerChecker", _playerChecker);
    fields.Add("_spawnEffectSequence", _spawnEffectSequence);
    fields.Add("_capsuleView", _capsuleView);
    fields.Add("_adsPlayerChecker", _adsPlayerChecker);
    fields.Add("_dummyAdsButton", _dummyAdsButton);
    fields.Add("_placement", _placement);
    fields.Add("_itemId", _itemId);
}

void SpawnCloneByTriggerBuilding::OnInit() {
    // The capsule is prepared before the base call, so whatever that call leads to finds it
    // initialised. It gets the data of clone 0 as a sample of the whole group.
    if (_capsuleView) {
        _capsuleView->Init();
        _capsuleView->SetSpawnCloneData(CreateSpawnCloneData(0));
    }
    Building::OnInit();
}

void SpawnCloneByTriggerBuilding::InitAfterBuildingComplete() {
    Building::InitAfterBuildingComplete();
    // This comes first because the view below is given the progress object that lives in
    // _spawnCloneLogic, and keeps a pointer to it.
    InitSpawner();
    if (_view) {
        _view->Init(_spawnCloneLogic.GetSpawnTimeProgress());
    } else {
        // A missing view does not stop the set-up, and Update tests for it before each use.
        Log::Error("SpawnCloneByTriggerBuilding: _view is null");
    }
    _changeCostLogic.Init(Asset().UnlockGeneralCostConditionData, Asset().StartSpawnCost, Asset().SpawnCost, _view);
    InitAdsButton();
    if (_capsuleView) _capsuleView->Unlock(/*showUnlockEffect=*/false);
    InitPremiumButton();
}

void SpawnCloneByTriggerBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    if (_capsuleView) _capsuleView->Unlock(/*showUnlockEffect=*/true);
}

std::shared_ptr<SpawnCloneData> SpawnCloneByTriggerBuilding::CreateSpawnCloneData(std::size_t number) {
    const SpawnCloneByTriggerBuildingAsset& asset = Asset();
    const bool isBig = asset.ArmorAndWeaponCloneType == ArmorAndWeaponCloneType::Big;
    // Armour and weapons are handed over as functions, so each call reads the upgrades as they
    // stand at that moment. They capture only isBig, and so do not depend on the building staying
    // alive.
    const auto getArmor = [isBig] {
        const UpgradeController& upgrades = UpgradeController::Instance();
        return isBig ? upgrades.GetBigCloneArmor() : upgrades.GetSmallCloneArmor();
    };
    const auto getWeapons = [isBig] {
        const UpgradeController& upgrades = UpgradeController::Instance();
        return isBig ? upgrades.GetBigCloneWeapons() : upgrades.GetSmallCloneWeapons();
    };
    // With 2 points and a group of 3, clones 0 and 2 share the first point. Without points the
    // building's own object takes their place; without effects the clone gets a null effect.
    const Ref<Object> point = InTurn(_spawnPoints, number);
    return CloneFactory::CreateSpawnCloneByTriggerData(
        asset.Prefab, asset.CloneSide, asset.CloneTargetType, point ? *point : Owner(), InTurn(_spawnEffects, number),
        getArmor, asset.Hp, getWeapons, asset.SpawnInterval, asset.SpawnInterval,
        ForcedDamages(UpgradeController::Instance().GetBigCloneWeapons().size(), asset.Damage), asset.CloneScale,
        TeleportDestinationType::Base);
}

void SpawnCloneByTriggerBuilding::InitSpawner() {
    // The size of the list doubles as the next clone's number, so a count of 3 makes clones 0, 1
    // and 2, and a count of 0 leaves the list empty.
    SpawnCloneDatas datas;
    while (std::ssize(datas) < Asset().AtTimeSpawnCount) datas.push_back(CreateSpawnCloneData(datas.size()));

    SpawnCloneLogic::Options options;
    options.spawnEffectSequence = _spawnEffectSequence;
    // These callbacks hold a plain this, which suits them because the spawner is a member and goes
    // when the building goes.
    options.canStartSpawnFunc = [this] { return CanStartSpawn(); };
    options.onStartSpawn = [this] { OnStartSpawn(); };
    options.onStartForceSpawn = [this] { OnStartForceSpawn(); };
    options.ignoreLimit = true;
    _spawnCloneLogic.Init(std::move(datas), std::move(options));
}

void SpawnCloneByTriggerBuilding::InitAdsButton() {
    Ref<Object> canvas;
    RVButton& button = UIFactory::Instance().CreateAdsButton(_dummyAdsButton ? *_dummyAdsButton : Owner(), canvas);
    // The reward is a forced start, and the callback for that withdraws nothing. The button stands
    // at the dummy if there is one, otherwise at the building itself.
    _adsButtonLogic.Init(
        button, ForceSpawnAction(), _adsPlayerChecker, [this] { return CanShowAdsButtonByBuilding(); }, _placement,
        Facade::AdsSettings().SpaceAdsButtonSource, _itemId, 0);
    _adsButtonLogic.SetIcon(Asset().Sprite);
}

void SpawnCloneByTriggerBuilding::InitPremiumButton() {
    // The condition passed here is the reload alone; whether the player can pay plays no part,
    // unlike in CanShowAdsButtonByBuilding.
    _premiumButtonUI = UIFactory::Instance().CreatePremiumButton(
        Asset().Sprite, ForceSpawnAction(), ForceSpawnAction(), [this] { return IsReload(); }, _placement, _itemId);
}

Action SpawnCloneByTriggerBuilding::ForceSpawnAction() {
    // The reference is tested when the action runs, so a call that comes after the spawner has
    // gone does nothing, where a plain this would dangle.
    return [spawner = Ref<SpawnCloneLogic>(_spawnCloneLogic)] {
        if (spawner) spawner->TryForceStartSpawn();
    };
}

void SpawnCloneByTriggerBuilding::SetBuffAsset(const CloneBuffAsset* asset) {
    _spawnCloneLogic.SetBuffAsset(asset);
    if (_capsuleView) _capsuleView->ShowBuffIcon(asset);
}

void SpawnCloneByTriggerBuilding::Update(float delta) {
    // The spawner, the ads logic and the premium button are all set up by
    // InitAfterBuildingComplete. Until then this return keeps the lines below from using a null
    // _premiumButtonUI.
    if (!_spawnCloneLogic.IsInit()) return;
    _spawnCloneLogic.DoUpdate(delta);
    if (_view) _view->UpdateView(HasCost(), IsReload(), Helper::GetLeftReloadTimeString(State()->ReloadTime));
    _adsButtonLogic.DoUpdate(delta);
    _premiumButtonUI->UpdateView(delta, CanShowPremiumButton());
}

bool SpawnCloneByTriggerBuilding::CanShowPremiumButton() const {
    return !IsHideAll() && PremiumButtonsManager::CanOffer(_premiumButtonUI, State()->ReloadTime, Asset().ReloadTime);
}

bool SpawnCloneByTriggerBuilding::HasCost() const {
    return InventoryManager::HasEnough(_changeCostLogic.CurrentCost());
}

bool SpawnCloneByTriggerBuilding::IsReload() {
    TimeManager::BoundEndTime(State()->ReloadTime, Asset().ReloadTime);
    return Helper::IsReload(State()->ReloadTime);
}

bool SpawnCloneByTriggerBuilding::CanStartSpawn() {
    // The cost is tested first, so a missing _playerChecker is logged only when the player could
    // pay.
    if (!HasCost()) return false;
    if (!_playerChecker) {
        Log::Error("SpawnCloneByTriggerBuilding: _playerChecker is null");
        return false;
    }
    return _playerChecker->HasPlayer() && !IsReload() && !IsHideAll();
}

bool SpawnCloneByTriggerBuilding::CanShowAdsButtonByBuilding() {
    // No video while the clones can simply be bought. If the player is short of the cost, or the
    // reload is running, it may be offered, but only once the spawner is unlocked and no spawn is
    // under way.
    if (HasCost() && !IsReload()) return false;
    return _spawnCloneLogic.IsUnlocked() && !_spawnCloneLogic.IsDuringSpawn();
}

void SpawnCloneByTriggerBuilding::OnStartSpawn() {
    // A copy: counting this spawn may change the cost.
    const ItemInstance cost = _changeCostLogic.CurrentCost();
    InventoryManager::Withdraw(cost);
    OnStartForceSpawn();
    // The copy taken above makes the reported amount the one that was withdrawn, even if the cost
    // has moved on since.
    ProxyAnalytics::SendGemsSpend(Asset().Id, cost.Count);
}

void SpawnCloneByTriggerBuilding::OnStartForceSpawn() {
    // An absolute end time: a timestamp of 1000 and a ReloadTime of 60 give 1060. A forced start
    // in the middle of a reload therefore begins the full wait again and does not add to what was
    // left.
    State()->ReloadTime = TimeManager::Timestamp() + Asset().ReloadTime;
    StatisticController::Instance().SpawnCloneByTrigger();
}

}  // namespace game
