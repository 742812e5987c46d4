#include "game/base/buildings/Building.h"

namespace game {
namespace {

struct EmptyBuildingAsset : BuildingAsset {};
REGISTER_KIND(EmptyBuildingAsset);

/// Is bought and shown, and does nothing itself. Conditions make it matter, as those of the upgrade tracks do.
class EmptyBuilding : public Building<EmptyBuildingState, EmptyBuildingAsset> {};
REGISTER_KIND(EmptyBuilding);

}  // namespace
}  // namespace game
