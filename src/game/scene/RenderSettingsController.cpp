/*
 * Reads the fog for play from content and hands it to the global lighting.
 */
#include "game/scene/RenderSettingsController.h"

#include "engine/content/Fields.h"
#include "engine/render/Lighting.h"

namespace game {

REGISTER_KIND(RenderSettingsController);

void FogData::Describe(Fields& fields) {
    fields.Add("IsActive", IsActive);
    fields.Add("Start", Start);
    fields.Add("End", End);
}

void RenderSettingsController::Describe(Fields& fields) {
    fields.Add("_playModeFogData", _playModeFogData);
}

// Leaves `_playModeFogData` alone, so after fog set from elsewhere a call to `Init` brings the
// play fog back.
void RenderSettingsController::SetFogData(const FogData& fogData) {
    Lighting::SetFog({.active = fogData.IsActive, .start = fogData.Start, .end = fogData.End});
}

}  // namespace game
