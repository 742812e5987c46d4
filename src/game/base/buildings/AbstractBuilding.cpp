/*
 * Ties a building to the purchase event. Init prepares the record, subscribes, runs the kind's own
 * set-up and last arms the free build.
 */
#include "game/base/buildings/AbstractBuilding.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/base/buildings/BuyManager.h"
#include "game/conditions/ConditionManager.h"

namespace game {

void AbstractBuilding::Describe(Fields& fields) {
    fields.Require("_asset", _asset);
    fields.Check("_asset", !_asset || Accepts(*_asset), "is the asset of another kind of building");
    fields.Add("_isBuildByDefault", _isBuildByDefault);
    fields.Add("_buildByConditionData", _buildByConditionData);
    fields.Add("_placeBuildingEffect", _placeBuildingEffect);
}

void AbstractBuilding::Init() {
    Prepare();
    _purchases = BuyManager::OnBuyBuilding().Subscribe([this](const BuildingAsset& asset) {
        // The event is shared by all buildings, so each picks out its own asset by address.
        if (&asset == _asset) CompleteBuilding();
    });
    OnInit();
    if (_isBuildByDefault) {
        // Armed last, so that a forced purchase finds the record, the subscription and the set-up
        // in place.
        _buildByConditionSubscriber.Init(_buildByConditionData, {}, [this] { BuyManager::TryForceBuy(*_asset); });
    }
}

void AbstractBuilding::OnBuildingComplete() {
    ConditionManager::UpdateCondition();
    if (_placeBuildingEffect) _placeBuildingEffect->Play();
}

}  // namespace game
