/*
 * Runs a seller that offers its buff only while the buff controller would accept it, with a
 * premium button for the reload. Buff events refresh a cached readiness flag, which the sale, the
 * unlock state and the premium offer all consult, while cost and inventory events refresh only the
 * view. Once the buy logic is set up, Update drives the sale, the view and the button each frame.
 */
#include "game/base/sellers/BuffBuilding.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/PremiumButtonUI.h"
#include "game/ads/PremiumButtonsManager.h"
#include "game/base/sellers/BuffSellerViews.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/framework/Helper.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(BuffBuilding);
REGISTER_KIND(DroneBuilding);
REGISTER_KIND(RobotBuilding);

void PremiumBuffSeller::Describe(Fields& fields) {
    BuffSeller::Describe(fields);
    fields.Add("_view", _view);
    fields.Add("_placement", _placement);
}

void DroneBuilding::Describe(Fields& fields) {
    NamedBuffSeller::Describe(fields);
    fields.Check("_view", static_cast<bool>(_view), "is required");
    fields.Check("_playerChecker", static_cast<bool>(Zone()), "is required");
}

void PremiumBuffSeller::OnInit() {
    BuffSeller::OnInit();
    // Only logged: the seller carries on, and UpdateView skips a missing view.
    if (!_view) Log::Error("{}: _view is null", _kindName);
    if (!Zone()) Log::Error("{}: _playerChecker is null", _kindName);
    InitSale(_view, _placement);

    BuffController& buffs = BuffController::Instance();
    _subscriptions.push_back(_changeCostLogic.OnUpdated.Subscribe([this] { UpdateView(); }));
    _subscriptions.push_back(buffs.OnBuffAdded.Subscribe([this](const BuffAsset&) { UpdateReadiness(); }));
    _subscriptions.push_back(buffs.OnBuffEnded.Subscribe([this] { UpdateReadiness(); }));
    _subscriptions.push_back(
        InventoryManager::OnInventoryChanged().Subscribe([this](const std::string&, double) { UpdateView(); }));
    // The events report only later changes, so the starting state is read here.
    UpdateReadiness();
}

void PremiumBuffSeller::OnBuildingComplete() {
    BuffSeller::OnBuildingComplete();
    UpdateReadiness();
}

void PremiumBuffSeller::InitAfterBuildingComplete() {
    BuffSeller::InitAfterBuildingComplete();
    const Action forceStart = _buyBuffLogic.ForceStartAction();
    _premiumButtonUI = UIFactory::Instance().CreatePremiumButton(
        Asset().Sprite, forceStart, forceStart, [this] { return CanAdsSpawnByUI(); }, _placement, SoldBuff().Id);
}

void PremiumBuffSeller::Update(float delta) {
    if (!_buyBuffLogic.IsInit()) return;
    // The sale moves first, so that the view and the button show its state after this step.
    UpdateSale(delta);
    UpdateView();
    if (_premiumButtonUI) _premiumButtonUI->UpdateView(delta, CanShowPremiumButton());
}

bool PremiumBuffSeller::CanShowPremiumButton() {
    return !IsHideAll() && CanAdsSpawnByUI() &&
           PremiumButtonsManager::CanOffer(_premiumButtonUI, ReloadTime(), SellerAsset().ReloadTime);
}

void PremiumBuffSeller::UpdateReadiness() {
    // Kept until the next buff event or the building's completion, so if the controller's answer
    // changes for another reason, it is not noticed before then.
    _isBuffReady = BuffController::Instance().CanAddBuff(SoldBuff());
    UpdateView();
}

void PremiumBuffSeller::UpdateView() {
    // Needed for the calls that come from events, which do not check the buy logic as Update does.
    if (!_view || !_buyBuffLogic.IsInit()) return;
    // The view shows the time left only during the reload, so it is written out only then: this runs every frame.
    const bool isReload = IsReload();
    _view->UpdateView(CanBuff(), _buyBuffLogic.HasCost(), isReload,
                      isReload ? Helper::GetLeftReloadTimeString(ReloadTime()) : std::string());
}

}  // namespace game
