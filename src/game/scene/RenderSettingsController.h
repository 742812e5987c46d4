#pragma once

#include "game/framework/Singleton.h"

namespace game {

/// Distances are from the camera.
struct FogData {
    void Describe(Fields& fields);

    bool IsActive = false;
    float Start = 0;
    float End = 0;
};

/// Sets the fog for play.
class RenderSettingsController : public Singleton<RenderSettingsController> {
public:
    void Describe(Fields& fields) override;

    void Init() { SetFogData(_playModeFogData); }
    void SetFogData(const FogData& fogData);

private:
    FogData _playModeFogData;
};

}  // namespace game
