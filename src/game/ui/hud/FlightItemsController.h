#pragma once

#include <optional>

#include "game/framework/Singleton.h"
#include "game/ui/hud/UIFlightItemsLogic.h"
#include "game/ui/hud/WorldFlightItemsLogic.h"

namespace game {

/// Holds the scene's two ways of sending items flying.
class FlightItemsController : public Singleton<FlightItemsController> {
public:
    /// Both throw until the scene's controller has been created.
    static const game::UIFlightItemsLogic& UIFlightItemsLogic() { return Instance()._uiFlightItemsLogic.value(); }
    static const game::WorldFlightItemsLogic& WorldFlightItemsLogic() {
        return Instance()._worldFlightItemsLogic.value();
    }

    void Describe(Fields& fields) override;

    game::WorldFlightItemData WorldFlightItemData;
    game::UIFlightItemData UIFlightItemData;

private:
    void OnCreate() override;

    std::optional<game::UIFlightItemsLogic> _uiFlightItemsLogic;
    std::optional<game::WorldFlightItemsLogic> _worldFlightItemsLogic;
};

}  // namespace game
