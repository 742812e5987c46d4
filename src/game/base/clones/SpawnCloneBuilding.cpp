/*
 * Runs two clone spawners side by side, one for the building's own clones and one for those of a
 * held balloon, with _balloonItemAsset deciding which may start. A balloon leaves the player in
 * RemoveFlightValue and lands in AddFlightValue, which passes it to SetBalloonItemAsset to fill
 * the recipe, start the timer and restart both spawners. When the timer runs out,
 * ClearBalloonItemAsset gives the capsule back to its own clones. Update does nothing until
 * InitAfterBuildingComplete has set all this up.
 */
#include "game/base/clones/SpawnCloneBuilding.h"

#include <utility>

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/base/clones/CapsuleView.h"
#include "game/base/clones/SpawnCloneBuildingView.h"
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

REGISTER_KIND(SpawnCloneBuilding);

void SpawnCloneBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Require("_spawnPoint", _spawnPoint);
    fields.Add("_spawnEffect", _spawnEffect);
    fields.Add("_spawnEffectSequence", _spawnEffectSequence);
    fields.Add("CanGetBalloon", CanGetBalloon);
    fields.Require("_flightPlayerChecker", _flightPlayerChecker);
    fields.Require("_flightPoint", _flightPoint);
    fields.Require("_view", _view);
    fields.Require("_capsuleView", _capsuleView);
}

void SpawnCloneBuilding::OnInit() {
    // The capsule needs its Init before any other use, such as the Unlock in
    // InitAfterBuildingComplete, so it goes ahead of the base's start-up.
    _capsuleView->Init();
    Building::OnInit();
    _spawnCloneLogic.SpawnOnCloneBuffs();
}

void SpawnCloneBuilding::InitAfterBuildingComplete() {
    Building::InitAfterBuildingComplete();
    InitDefaultSpawner();
    InitBalloonSpawner();
    // Needs both spawners initialised and _spawnCloneData created, since it restarts the two and
    // hands the capsule its recipe.
    RestartSpawners();
    _flightItemsLogic.Init(*_flightPlayerChecker, *this, *this, 1, *GameController::Instance().Player().CenterPoint(),
                           *_flightPoint);
    // The view keeps pointers to these two timers, which are part of this building, and reads them
    // in each UpdateView.
    _view->Init(_balloonSpawnLogic, _balloonSpawnCloneLogic.GetSpawnTimeProgress());
    _capsuleView->Unlock(/*showUnlockEffect=*/false);
}

void SpawnCloneBuilding::InitDefaultSpawner() {
    const CloneCharacteristicsData& clone = Asset().CharacteristicsData;
    _spawnCloneData = CloneFactory::CreateConstantSpawnCloneData(
        clone, _spawnPoint, _spawnEffect, Asset().SpawnInterval, Asset().FirstSpawnInterval,
        ForcedDamages(clone.Weapons.size(), clone.Damage), TeleportDestinationType::Base);

    SpawnCloneLogic::Options options;
    options.unlockSpawnConditionData = Asset().UnlockSpawnConditionData;
    options.spawnEffectSequence = _spawnEffectSequence;
    // A held balloon stops the building's own clones from starting in the normal way. A forced
    // start, below, ignores the balloon and is stopped only by IsHideAll.
    options.canStartSpawnFunc = [this] { return !_balloonItemAsset && !IsHideAll(); };
    options.canStartForceSpawnFunc = [this] { return !IsHideAll(); };
    options.maxSpawnCount = Facade::Settings().GetMaxCloneCount(clone.TargetType);
    _spawnCloneLogic.Init(_spawnCloneData, std::move(options));
}

void SpawnCloneBuilding::InitBalloonSpawner() {
    // Each balloon puts its own entry into the recipe, which makes nothing until one has.
    _balloonSpawnCloneData = CloneFactory::CreateSpawnCloneByItemData(
        nullptr, CloneSide::Player, CloneTargetType::Clone, _spawnPoint, _spawnEffect);
    SpawnCloneLogic::Options options;
    options.unlockSpawnConditionData = Asset().UnlockSpawnConditionData;
    options.spawnEffectSequence = _spawnEffectSequence;
    options.canStartSpawnFunc = [this] { return _balloonItemAsset && !IsHideAll(); };
    options.ignoreLimit = true;
    _balloonSpawnCloneLogic.Init(_balloonSpawnCloneData, std::move(options));
}

void SpawnCloneBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    _capsuleView->Unlock(/*showUnlockEffect=*/true);
}

void SpawnCloneBuilding::Clear() {
    Building::Clear();
    _flightItemsLogic.Clear();
}

void SpawnCloneBuilding::Update(float delta) {
    // InitAfterBuildingComplete sets up the flight logic along with the spawners and the view, so
    // this one test stands for them all. Without it, UpdateView would read timers that the view
    // has not been given.
    if (!_flightItemsLogic.IsInit()) return;
    _spawnCloneLogic.DoUpdate(delta);
    _balloonSpawnCloneLogic.DoUpdate(delta);
    _flightItemsLogic.DoUpdate(delta);
    _balloonSpawnLogic.TryUpdateWait(delta, [this] { ClearBalloonItemAsset(); });
    // Last, so that it draws the state left after the balloon's timer has been handled in this
    // frame.
    _view->UpdateView();
}

void SpawnCloneBuilding::RestartSpawners() {
    _spawnCloneLogic.Restart();
    _balloonSpawnCloneLogic.Restart();
    // SetBalloonItemAsset changes the balloon recipe in place, so the capsule is given the same
    // pointer again to make it dress its figure anew.
    _capsuleView->SetSpawnCloneData(_balloonItemAsset ? _balloonSpawnCloneData : _spawnCloneData);
}

void SpawnCloneBuilding::SetBuffAsset(const CloneBuffAsset* asset) {
    _spawnCloneLogic.SetBuffAsset(asset);
    _capsuleView->ShowBuffIcon(asset);
}

void SpawnCloneBuilding::SetBalloonItemAsset(const ItemAsset& item) {
    const ItemToCloneData* entry = Facade::Settings().GetItemCloneToData(item.Id);
    // An item with no entry, or one that comes before InitBalloonSpawner has made the recipe,
    // leaves a balloon already held and its timer as they were.
    if (!entry || !_balloonSpawnCloneData) return;
    _balloonItemAsset = &item;
    _balloonSpawnCloneData->ItemToCloneData = entry;
    _balloonSpawnCloneData->Prefab = entry->Prefab;
    _balloonSpawnLogic.Start(entry->Duration);
    _view->UpdateFillColor(entry->FillCapsuleColor);
    _view->UpdateBalloonGo(&item);
    _balloonSpawnCloneLogic.ClearWasAnySpawn();
    // Comes last because the restart relies on what is set above: the start conditions read
    // _balloonItemAsset, and the capsule shows the recipe's new entry.
    RestartSpawners();
}

void SpawnCloneBuilding::ClearBalloonItemAsset() {
    // Empties the field first, since RestartSpawners chooses the recipe by it. With no balloon
    // held it returns at once, so a repeated call does not restart the spawners.
    if (!std::exchange(_balloonItemAsset, nullptr)) return;
    _balloonSpawnLogic.Clear();
    _view->UpdateBalloonGo(nullptr);
    RestartSpawners();
}

bool SpawnCloneBuilding::CanFlight() const {
    return CanGetBalloon && !_balloonItemAsset && FromMaxFlightValue() > 0 && !IsHideAll();
}

double SpawnCloneBuilding::FromMaxFlightValue() const {
    // A capsule holds one balloon, so it never asks for more: a player with 3 gives 1, a player
    // with none gives 0.
    return InventoryManager::GetCurrentPlayerBalloonsCount() > 0 ? 1 : 0;
}

const ItemAsset* SpawnCloneBuilding::RemoveFlightValue(double) {
    // Kept until landing, because AddFlightValue is told only an amount and not which balloon has
    // arrived.
    InventoryManager::TryGetAndWithdrawPlayerBalloonItemAsset(_flightItemAsset);
    return _flightItemAsset;
}

void SpawnCloneBuilding::AddFlightValue(double) {
    // The exchange clears the balloon in flight as it is used, so one balloon cannot land twice;
    // with none on its way, nothing happens.
    if (const ItemAsset* item = std::exchange(_flightItemAsset, nullptr)) SetBalloonItemAsset(*item);
}

}  // namespace game
