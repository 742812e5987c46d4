/*
 * Stores balloons taken from the player in _datas and spends one for each clone, keeping
 * _spawnCloneData filled in for the balloon that is next. A balloon goes from RemoveFlightValue
 * through the _flightItems queue to AddFlightValue, which stores it, and OnSpawn takes it out
 * again. Storing and spending both end in UpdateSpawnCloneData, as either can change which balloon
 * is next.
 */
#include "game/base/clones/SpawnCloneByItemBuilding.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/base/clones/SpawnCloneByItemBuildingView.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/clones/ItemToCloneData.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(SpawnCloneByItemBuilding);
REGISTER_KIND(SpawnCloneByItemBuildingView);

void SpawnCloneByItemBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Require("_spawnPoint", _spawnPoint);
    fields.Add("_spawnEffect", _spawnEffect);
    fields.Add("_spawnEffectSequence", _spawnEffectSequence);
    fields.Require("_playerChecker", _playerChecker);
    fields.Require("_endFlightItemPoint", _endFlightItemPoint);
    fields.Require("_view", _view);
    fields.Add("_itemPoints", _itemPoints);
}

void SpawnCloneByItemBuilding::OnInit() {
    // Binds the store to the saved record ahead of the base's start-up, because
    // InitAfterBuildingComplete already asks it for the next balloon.
    _datas.Init(_itemPoints, Asset().Capacity, {State(), &State()->ItemStoreState});
    Building::OnInit();
    _spawnCloneLogic.SpawnOnCloneBuffs();
}

void SpawnCloneByItemBuilding::InitAfterBuildingComplete() {
    Building::InitAfterBuildingComplete();
    _spawnCloneData = CloneFactory::CreateSpawnCloneByItemData(nullptr, Asset().CloneSide, Asset().CloneTargetType,
                                                               _spawnPoint, _spawnEffect);
    // The recipe was created with no entry, so it gets one before InitSpawner hands it over. The
    // spawner shares the object, and later changes are made in place.
    UpdateSpawnCloneData();
    InitSpawner();
    _flightItemsLogic.Init(*_playerChecker, *this, *this, Asset().Capacity,
                           *GameController::Instance().Player().CenterPoint(), *_endFlightItemPoint);
    _view->Init(_spawnCloneLogic.GetSpawnTimeProgress());
}

void SpawnCloneByItemBuilding::InitSpawner() {
    SpawnCloneLogic::Options options;
    options.unlockSpawnConditionData = Asset().UnlockSpawnConditionData;
    options.spawnEffectSequence = _spawnEffectSequence;
    // With nothing stored the recipe still holds a fallback entry, so this test is what keeps a
    // clone from being made without a balloon.
    options.canStartSpawnFunc = [this] { return _datas.CanRemove() && !IsHideAll(); };
    options.canStartForceSpawnFunc = options.canStartSpawnFunc;
    options.ignoreLimit = true;
    _spawnCloneLogic.Init(_spawnCloneData, std::move(options));
    _spawnCloneLogic.SetOnSpawn([this] { OnSpawn(); });
}

void SpawnCloneByItemBuilding::Clear() {
    Building::Clear();
    _flightItemsLogic.Clear();
}

void SpawnCloneByItemBuilding::Update(float delta) {
    // Until InitAfterBuildingComplete has run, the spawner has no recipe and the view no progress
    // to read.
    if (!_flightItemsLogic.IsInit()) return;
    _spawnCloneLogic.DoUpdate(delta);
    _flightItemsLogic.TryFlightItems(delta);
    _view->UpdateView();
}

void SpawnCloneByItemBuilding::OnSpawn() {
    // The spent balloon has to leave the store first, or the search for the next entry would find
    // it again.
    _datas.Remove();
    UpdateSpawnCloneData();
}

void SpawnCloneByItemBuilding::UpdateSpawnCloneData() {
    const ItemToCloneData* entry = FindNextEntry();
    // Null comes back only when the settings list no entries at all; the recipe and the colour
    // then stay as they were.
    if (!entry) return Log::Error("SpawnCloneByItemBuilding: ItemToCloneDatas is empty");
    _spawnCloneData->ItemToCloneData = entry;
    _spawnCloneData->Prefab = entry->Prefab;
    _view->UpdateFillColor(entry->FillCapsuleColor);
}

const ItemToCloneData* SpawnCloneByItemBuilding::FindNextEntry() {
    const GeneralSettings& settings = Facade::Settings();
    // Each pass either returns or removes a balloon, so the loop ends. With one that has no entry
    // followed by one that has, the first pass drops the former and the second returns the entry
    // of the latter, which stays stored until OnSpawn.
    while (const ItemStoreData* next = _datas.TrySetNextData()) {
        if (const ItemToCloneData* entry = settings.GetItemCloneToData(next->Asset->Id)) return entry;
        _datas.Remove();
    }
    // An empty store still yields an entry, which gives the view a colour and the recipe a prefab.
    return settings.ItemToCloneDatas.empty() ? nullptr : &settings.ItemToCloneDatas.front();
}

double SpawnCloneByItemBuilding::FromMaxFlightValue() const {
    // Offers one balloon at a time: 5 carried give 1, none give 0.
    return std::min(1, InventoryManager::GetCurrentPlayerBalloonsCount());
}

const ItemAsset* SpawnCloneByItemBuilding::RemoveFlightValue(double) {
    const ItemAsset* asset = nullptr;
    InventoryManager::TryGetAndWithdrawPlayerBalloonItemAsset(asset);
    // Several balloons can be in the air at once and a landing does not say which it is, so they
    // are matched in the order they left. A failed withdrawal queues nothing.
    if (asset) _flightItems.push(asset);
    return asset;
}

void SpawnCloneByItemBuilding::AddFlightValue(double) {
    if (_flightItems.empty()) return;
    _datas.Add(*_flightItems.front());
    _flightItems.pop();
    // The new balloon may come before the one that was next, so the recipe is chosen again.
    UpdateSpawnCloneData();
}

}  // namespace game
