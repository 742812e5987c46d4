/*
 * Lends the player a regeneration that follows the building's own life. OnInit prepares the shared
 * logic and the label, and adds the regeneration at once if the building is already built;
 * otherwise OnBuildingComplete adds it later. Both go through AddRegen, which also subscribes to
 * the conditions that take it away again.
 */
#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/base/buildings/Building.h"
#include "game/base/stations/PlayerRegenLogic.h"
#include "game/base/stations/StationBuildingAssets.h"
#include "game/base/stations/StationBuildingStates.h"
#include "game/battle/buffs/BuffController.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {
namespace {

/// Heals the player anywhere in the areas that its asset names, from when it is built until it is hidden.
class HealthRegenBuilding : public Building<HealthRegenBuildingState, HealthRegenBuildingAsset>, public ICanRegen {
public:
    void Describe(Fields& fields) override {
        Building::Describe(fields);
        fields.Add("_text", _text);
    }

    // Asks the buff controller afresh on each call, so the answer follows the robot buff as it
    // comes and goes.
    bool CanRegen() const override { return !BuffController::Instance().HasRobotBuff(); }

private:
    void OnInit() override {
        Building::OnInit();
        const RegenData& regenData = Asset().BaseRegenData;
        // Must run before AddRegen, which restarts this logic and hands it to the player.
        _healthRegenLogic.Init(regenData, this, Asset().Effect, Owner());
        if (_text) _text->SetText(NumberFormatUtils::General(regenData.RegenCount) + Facade::Settings().RegenPostfix);
        if (IsBuilt()) AddRegen();
    }

    void OnBuildingComplete() override {
        Building::OnBuildingComplete();
        AddRegen();
    }

    void AddRegen() {
        _healthRegenLogic.Restart();
        _healthRegenLogic.AddToPlayer();
        // With no hide conditions the regeneration stays, since the subscription below is what
        // removes it.
        if (Asset().HideAllConditions.empty()) return;
        _conditionSubscriber.Init(Asset().HideAllConditions, {}, [this] { _healthRegenLogic.RemoveFromPlayer(); });
    }

    Ref<WorldText> _text;  ///< Shows the rate.

    PlayerRegenLogic _healthRegenLogic;
    ConditionSubscriber _conditionSubscriber;
};
REGISTER_KIND(HealthRegenBuilding);

}  // namespace
}  // namespace game
