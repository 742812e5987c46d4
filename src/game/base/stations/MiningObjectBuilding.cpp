/*
 * Runs a rock that can be mined, dies and returns after a reload. Hits are copied into the saved
 * state, and a death stamps the time at which the reload ends. Update polls that time and respawns
 * the rock once it has passed, with whatever health the state holds. The view gets the same end
 * time on each update and reads the bar's fill through a progress holder that calls back into this
 * class.
 */
#include "game/base/stations/MiningObjectBuilding.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/offers/AdsChestController.h"
#include "game/base/stations/MiningObjectBuildingView.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/framework/Helper.h"
#include "game/settings/TimeManager.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(MiningObjectBuildingAsset);
REGISTER_KIND(MiningObjectBuilding);

void MiningObjectBuildingAsset::Describe(Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Add("ReloadTime", ReloadTime);
}

void MiningObjectBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Add("_view", _view);
    fields.Add("_miningObject", _miningObject);
}

void MiningObjectBuilding::OnInit() {
    // Filled before the view is set up, because the view keeps a pointer to the holder. As a
    // member it lives as long as the building.
    _reloadProgressHolder = GetProgressHolder([this] { return GetReloadProgress(); });
    if (_view) {
        _view->Init(_reloadProgressHolder);
    } else {
        Log::Error("MiningObjectBuilding: _view is null");
    }
    if (_miningObject) {
        InitMiningObject();
    } else {
        Log::Error("MiningObjectBuilding: _miningObject is null");
    }
    Building::OnInit();
}

void MiningObjectBuilding::InitMiningObject() {
    _miningObject->Init();
    Health& health = _miningObject->Data()->Health();
    _damage = health.OnGetDamage.Subscribe([this](const Target&, float damage) {
        // Floored at 0: with 30 left, a hit of 50 saves 0, which ShowMiningObject later reads as a
        // full rock.
        State()->CurrentMiningObjectHp = std::max(State()->CurrentMiningObjectHp - damage, 0.0f);
    });
    _death = health.OnDie.Subscribe([this](const Target&) { OnMiningObjectDie(); });
    GameController::Instance().BaseMiningController().Add(_miningObject);
}

void MiningObjectBuilding::OnHideAll() {
    Building::OnHideAll();
    RemoveMiningObject();
}

void MiningObjectBuilding::Clear() {
    Building::Clear();
    RemoveMiningObject();
}

void MiningObjectBuilding::Update(float /*delta*/) {
    TimeManager::BoundEndTime(State()->ReloadTime, Asset().ReloadTime);
    if (CanShowMiningObject()) ShowMiningObject();
    if (_view) _view->UpdateView(Helper::IsReload(State()->ReloadTime) && !IsHideAll(), State()->ReloadTime);
}

bool MiningObjectBuilding::CanShowMiningObject() {
    // The test for death keeps a living rock from being respawned on each update. The null test
    // has to stand before the rock's data is read.
    return IsBuilt() && _miningObject && _miningObject->Data()->Health().IsDie() &&
           !Helper::IsReload(State()->ReloadTime) && !IsHideAll();
}

void MiningObjectBuilding::ShowMiningObject() {
    const float maxHp = _miningObject->Data()->Health().MaxHp();
    float& hp = State()->CurrentMiningObjectHp;
    // With a maximum of 100, a saved 0 or 150 becomes 100 and a saved 40 stays 40. `hp` is a
    // reference, so the correction lands in the state too.
    if (hp <= 0 || hp > maxHp) hp = maxHp;
    _miningObject->StartRespawn(0, hp);
}

void MiningObjectBuilding::OnMiningObjectDie() {
    // Kept as an end time, not a countdown: a death at 1000 with a ReloadTime of 60 saves 1060.
    State()->ReloadTime = TimeManager::Timestamp() + Asset().ReloadTime;
    AdsChestController::Instance().TryShowGemChest(_miningObject->DieResourceCount());
}

void MiningObjectBuilding::RemoveMiningObject() {
    // Unsubscribed before the rock is hidden, so that hiding it can't reach the damage and death
    // handlers and change the saved state.
    _damage.Unsubscribe();
    _death.Unsubscribe();
    if (_miningObject) _miningObject->ForceHide();
}

float MiningObjectBuilding::GetReloadProgress() {
    const auto seconds = static_cast<float>(Asset().ReloadTime);
    // The share of the reload that has passed: with a ReloadTime of 60 and 15 seconds left, 45 of
    // 60 gives 0.75.
    return Helper::GetLerpDelta(seconds - Helper::GetLeftReloadTime(State()->ReloadTime), 0, seconds);
}

}  // namespace game
