/*
 * Defines a condition that is met once the building of its asset is recorded as built, whether or
 * not that building is in the scene.
 */
#include "engine/content/Fields.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/save/GameStateManager.h"

namespace game {
namespace {

class BuildingWasBuiltConditionData : public ConditionOfType<TypeCondition::BuildingWasBuilt> {
public:
    void Describe(Fields& fields) override { fields.Require("_asset", _asset); }
    bool IsReady() const override {
        // The lookup does not create a record, so a building never recorded counts as not built.
        const auto state = GameStateManager::TryGetBuildingState(_asset->Id, _asset->SaveBuildingType);
        return state && state->BuildingPlaceState.IsBuilt;
    }
    std::string GetTextCondition() const override { return "Build " + _asset->DisplayName; }

private:
    const BuildingAsset* _asset = nullptr;
};
REGISTER_KIND(BuildingWasBuiltConditionData);

}  // namespace
}  // namespace game
