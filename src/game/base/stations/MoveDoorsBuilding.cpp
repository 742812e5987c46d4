/*
 * Opens and shuts a set of doors as the player enters and leaves a zone. OnInit gives each door
 * its timing from the asset before it subscribes to the zone's events. Both handlers pass a
 * movement method to TryMoveDoors, which calls it on each door.
 */
#include "engine/scene/SceneFields.h"
#include "game/base/buildings/Building.h"
#include "game/base/stations/StationBuildingAssets.h"
#include "game/base/stations/StationBuildingStates.h"
#include "game/base/stations/TwoPointsMovement.h"
#include "game/battle/player/PlayerChecker.h"

namespace game {
namespace {

/// Once it is built, its doors stand open while the player is in its zone.
class MoveDoorsBuilding : public Building<MoveDoorsBuildingState, MoveDoorsBuildingAsset> {
public:
    void Describe(Fields& fields) override {
        Building::Describe(fields);
        // Required because OnInit subscribes to it without a null test.
        fields.Require("_playerChecker", _playerChecker);
        fields.Add("_doors", _doors);
        // The loops below dereference each door untested, so the list must have no empty
        // references.
        fields.CheckFilled("_doors", _doors);
    }

private:
    void OnInit() override {
        Building::OnInit();
        for (const Ref<TwoPointsMovement>& door : _doors) door->Init(Asset().MoveTime, Asset().MoveCurve);
        _entries = _playerChecker->OnPlayerEnter.Subscribe([this] { TryMoveDoors(&TwoPointsMovement::ToEnd); });
        _exits = _playerChecker->OnPlayerExit.Subscribe([this] { TryMoveDoors(&TwoPointsMovement::ToStart); });
    }

    void Clear() override {
        _entries.Unsubscribe();
        _exits.Unsubscribe();
        Building::Clear();
    }

    void TryMoveDoors(void (TwoPointsMovement::*move)()) const {
        // Entries and exits that come before the building is built are dropped, not queued.
        if (!IsBuilt()) return;
        for (const Ref<TwoPointsMovement>& door : _doors) std::invoke(move, *door);
    }

    Ref<PlayerChecker> _playerChecker;
    std::vector<Ref<TwoPointsMovement>> _doors;

    Subscription _entries;
    Subscription _exits;
};
REGISTER_KIND(MoveDoorsBuilding);

}  // namespace
}  // namespace game
