/*
 * Gives the player regeneration while they stand in a finished building's zone. Entering the zone
 * and completing the building both lead to TryAddRegen, while leaving or a hide condition removes
 * the regeneration.
 */
#include "engine/scene/SceneFields.h"
#include "game/base/buildings/Building.h"
#include "game/base/stations/PlayerRegenLogic.h"
#include "game/base/stations/StationBuildingAssets.h"
#include "game/base/stations/StationBuildingStates.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/player/PlayerChecker.h"

namespace game {
namespace {

/// Heals the player who stands in its zone. One whom it refuses on entering has to enter again.
class HealZoneBuilding : public Building<HealZoneBuildingState, HealZoneBuildingAsset>, public ICanRegen {
public:
    void Describe(Fields& fields) override {
        Building::Describe(fields);
        fields.Require("_playerChecker", _playerChecker);
    }

    bool CanRegen() const override {
        // The zone refuses healing while a robot buff is active.
        return IsBuilt() && _playerChecker->HasPlayer() && !IsHideAll() && !BuffController::Instance().HasRobotBuff();
    }

private:
    void OnInit() override {
        Building::OnInit();
        _healthRegenLogic.Init(Asset().RegenData, this, Asset().Effect, Owner());
        // Shared by the exit and the hide conditions. An exit also follows a refused entry, so the
        // removal can run with nothing added.
        const auto removeRegen = [this] { _healthRegenLogic.RemoveFromPlayer(); };
        // With no hide conditions the subscriber is left uninitialised.
        if (!Asset().HideAllConditions.empty()) _conditionSubscriber.Init(Asset().HideAllConditions, {}, removeRegen);
        _entries = _playerChecker->OnPlayerEnter.Subscribe([this] { TryAddRegen(); });
        _exits = _playerChecker->OnPlayerExit.Subscribe(removeRegen);
    }

    void OnBuildingComplete() override {
        Building::OnBuildingComplete();
        // A player already in the zone was refused on entry because nothing was built yet, and
        // sends no second entry event, so they are tried again here.
        TryAddRegen();
    }

    void Clear() override {
        // Both handlers capture this, so they are dropped before the base clears the building.
        _entries.Unsubscribe();
        _exits.Unsubscribe();
        Building::Clear();
    }

    void TryAddRegen() {
        if (CanRegen()) _healthRegenLogic.AddToPlayer();
    }

    Ref<PlayerChecker> _playerChecker;

    PlayerRegenLogic _healthRegenLogic;
    ConditionSubscriber _conditionSubscriber;
    Subscription _entries;
    Subscription _exits;
};
REGISTER_KIND(HealZoneBuilding);

}  // namespace
}  // namespace game
