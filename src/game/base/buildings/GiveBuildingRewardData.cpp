#include "engine/content/Fields.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/buildings/BuyManager.h"
#include "game/economy/rewards/RewardData.h"

namespace game {
namespace {

/// Completes a building, whatever is still to pay for it.
class GiveBuildingRewardData : public RewardData {
public:
    void Describe(Fields& fields) override { fields.Add("_buildingAsset", _buildingAsset); }
    void GiveReward() override {
        if (_buildingAsset) BuyManager::TryForceBuy(*_buildingAsset);
    }

private:
    const BuildingAsset* _buildingAsset = nullptr;
};
REGISTER_KIND(GiveBuildingRewardData);

}  // namespace
}  // namespace game
