/*
 * Puts up a turret whose health is its ammunition, and fills it from the player's inventory. As
 * the health drains, Update copies it into the saved CurrentHp and redraws. Deliveries run the
 * other way: AddFlightValue writes the new amount into the record, and Reload, called on the
 * flight logic's progress event, sets the health from it. Health and record thus lead in turn, and
 * a change to one has to reach the other before the next copy.
 */
#include "game/base/items/TurretBuilding.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/battle/turret/Turret.h"
#include "game/battle/units/Health.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/StackView.h"
#include "game/ui/widgets/ProgressBarUI.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(TurretBuildingAsset);
REGISTER_KIND(TurretBuilding);

void TurretBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Require("SpawnTurretData", SpawnTurretData);
    fields.Require("MaxInventory", MaxInventory);
    // UpdateView divides by this count, so at least 1 keeps it from dividing by zero.
    fields.Check("MaxInventory", MaxInventory.Count >= 1, "must hold at least 1");
    fields.Add("RegenData", RegenData);
}

void TurretBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Require("_progressBar", _progressBar);
    fields.Require("_playerChecker", _playerChecker);
    fields.Require("_spawnTurretPoint", _spawnTurretPoint);
    fields.Require("_stackView", _stackView);
    fields.Add("_adsPlayerChecker", _adsPlayerChecker);
    fields.Add("_dummyAdsButton", _dummyAdsButton);
}

void TurretBuilding::OnInit() {
    Building::OnInit();
    _progressBar->Hide();
    Listen(_flightItemsLogic.OnProgressChanged, [this] { Reload(); });
    // Does nothing for a building that is not built yet; OnBuildingComplete tries again.
    TryCreateTurret();
    InitAdsButton();
}

void TurretBuilding::InitAdsButton() {
    Ref<Object> canvas;
    RVButton& button = UIFactory::Instance().CreateAdsButton(_dummyAdsButton ? *_dummyAdsButton : Owner(), canvas);
    const auto reward = [self = Ref<TurretBuilding>(this)] {
        if (self) self->OnShowAdsReward();
    };
    _adsButtonLogic.Init(
        button, reward, _adsPlayerChecker, [this] { return CanShowAdsButton(); }, "fill_turret",
        Facade::AdsSettings().SpaceAdsButtonSource, "fill_turret", 0);
}

void TurretBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    TryCreateTurret();
    // The load goes into the inventory, not into the turret, which is still filled by flights from
    // the player.
    OnShowAdsReward();
}

void TurretBuilding::Clear() {
    Building::Clear();
    _flightItemsLogic.Clear();
}

void TurretBuilding::TryCreateTurret() {
    if (!IsBuilt() || _turret) return;
    _progressBar->Show();
    _health = std::make_shared<Health>();
    _turret = CloneFactory::CreateTurret(Asset().SpawnTurretData, _health, Asset().RegenData, this, *_spawnTurretPoint);
    // The maximum is set before Reload, so the respawn from the saved amount already works with
    // the full capacity.
    _health->SetBaseMaxHp(Capacity());
    _flightItemsLogic.Init(*_playerChecker, *this, *this, Asset().MaxInventory.Count,
                           *GameController::Instance().Player().CenterPoint(), Owner());
    Reload();
}

void TurretBuilding::Reload() {
    _health->Respawn(State()->CurrentHp);
    UpdateView();
}

void TurretBuilding::Update(float delta) {
    // Without a turret the flight logic has not been set up either, so nothing here may run.
    if (!_health) return;
    _flightItemsLogic.DoUpdate(delta);
    _adsButtonLogic.DoUpdate(delta);
    // While the health stands still, neither the record nor the view is touched.
    if (_health->CurrentHp() == State()->CurrentHp) return;
    State()->CurrentHp = _health->CurrentHp();
    UpdateView();
}

void TurretBuilding::UpdateView() {
    const float ammunition = State()->CurrentHp;
    _progressBar->SetValue(ammunition, Capacity());
    // The stack takes a percentage: 30 out of a capacity of 120 gives 25.
    _stackView->UpdateView(ammunition / Capacity() * 100);
}

void TurretBuilding::OnShowAdsReward() const {
    InventoryManager::AddToItem(Asset().MaxInventory);
}

bool TurretBuilding::CanShowAdsButton() const {
    // A video is offered only when the inventory holds no ammunition and the turret has run dry.
    // IsBuilt comes first because _health is null before that.
    return IsBuilt() && FromMaxFlightValue() <= 0 && !_health->HasHp();
}

double TurretBuilding::FromMaxFlightValue() const {
    return InventoryManager::GetItemCount(Asset().MaxInventory.Id());
}

double TurretBuilding::ToMaxFlightValue() const {
    // Measured from the live health, not from the record: a full load of 100 with 30 left accepts
    // 70.
    return Asset().MaxInventory.Count - _health->CurrentHp();
}

const ItemAsset* TurretBuilding::RemoveFlightValue(double value) {
    InventoryManager::Withdraw(Asset().MaxInventory.Id(), value);
    return Asset().MaxInventory.ItemAsset;
}

// The sum is capped at a full load: 95 left and 10 arriving, with a maximum of 100, gives 100.
// Only the record changes here. Reload must carry it over to the health before Update compares the
// two, or the old health would overwrite the delivery.
void TurretBuilding::AddFlightValue(double value) {
    // From the health, which may have drained since the record last took it over.
    State()->CurrentHp = static_cast<float>(std::min(_health->CurrentHp() + value, Asset().MaxInventory.Count));
}

}  // namespace game
