#pragma once

#include "game/ui/widgets/PanelUI.h"

namespace game {

class Unit;

/// A designer's label, placed under a unit, that shows its hit points and damage.
class UnitDebugInfoUI : public PanelUI {
private:
    void OnInit() override;
    void Update(float delta) override;

    Ref<Unit> _unit;
};

}  // namespace game
