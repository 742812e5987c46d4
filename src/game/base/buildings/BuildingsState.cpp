/*
 * Describes the saved building records and looks them up by id. A derived record lists the base
 * fields first and then its own.
 */
#include "game/base/buildings/BuildingsState.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(EmptyBuildingState);

void BuildingPlaceState::Describe(Fields& fields) {
    fields.Add("IsPreBuilt", IsPreBuilt);
    fields.Add("IsBuilt", IsBuilt);
    fields.Add("LeftBuildCount", LeftBuildCount);
}

void BuildingState::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("BuildingPlaceState", BuildingPlaceState);
}

void ReloadingBuildingState::Describe(Fields& fields) {
    BuildingState::Describe(fields);
    fields.Add("ReloadTime", ReloadTime);
}

void BuildingsState::Describe(Fields& fields) {
    fields.Add("BuildingPlaceStates", BuildingPlaceStates);
}

std::shared_ptr<BuildingState> BuildingsState::TryGet(std::string_view id) const {
    // Looks without inserting, unlike TryGetOrCreateNew, so asking about an unknown id leaves the
    // save unchanged.
    const auto found = BuildingPlaceStates.find(id);
    return found == BuildingPlaceStates.end() ? nullptr : found->second;
}

}  // namespace game
