/*
 * Joins a building's saved place record to its paying place and its stages. TryInitPrice must run
 * before OnInit, which hands that record on; loading a built record and completing a purchase both
 * end in InitAfterBuildingComplete.
 */
#include "game/base/buildings/Building.h"

#include "engine/scene/SceneFields.h"
#include "game/base/buildings/BuildingStagesView.h"
#include "game/base/places/BuildingPlace.h"
#include "game/economy/income/PassiveIncomeController.h"

namespace game {

void BuildingBase::Describe(Fields& fields) {
    AbstractBuilding::Describe(fields);
    fields.Require("_stagesView", _stagesView);
    fields.Add("_buildingPlace", _buildingPlace);
}

void BuildingBase::TryInitPrice(const std::shared_ptr<BuildingState>& state) {
    // This pointer shares ownership of the whole record while pointing at the part inside it.
    _placeState = {state, &state->BuildingPlaceState};
    // A part-paid place keeps its remainder: with 40 left of 100, the price is not set back to
    // 100.
    if (_placeState->IsBuilt || _placeState->LeftBuildCount > 0) return;
    if (_placeState->IsPreBuilt) {
        _placeState->IsBuilt = true;
    } else {
        _placeState->LeftBuildCount = Asset().Cost.Count;
    }
}

void BuildingBase::OnInit() {
    AbstractBuilding::OnInit();
    if (_buildingPlace) _buildingPlace->Init(_placeState, Asset());
    _hiding = _stagesView->OnHideAll.Subscribe([this] { OnHideAll(); });
    _stagesView->Init(this, Asset().HideAllConditions);
    if (IsBuilt()) InitAfterBuildingComplete();
}

void BuildingBase::OnBuildingComplete() {
    if (_buildingPlace) _buildingPlace->Clear();
    AbstractBuilding::OnBuildingComplete();
    // IsBuilt is already true here, so the progress is 1 and the remaining stages appear.
    _stagesView->CheckNextStage(/*isLoading=*/false);
    InitAfterBuildingComplete();
}

void BuildingBase::AddPassiveIncome() const {
    PassiveIncomeController::Instance().AddIncomePerSecond(Asset().IncomePerSecondInstance);
}

void BuildingBase::Clear() {
    _hiding.Unsubscribe();
    AbstractBuilding::Clear();
}

}  // namespace game
