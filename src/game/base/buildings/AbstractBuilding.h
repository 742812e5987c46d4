#pragma once

#include "engine/scene/Component.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/PostInitManager.h"

namespace game {

/// Starts once the scene's controllers are ready, and completes itself when its asset is bought.
class AbstractBuilding : public Component, public IPostInit {
public:
    void Describe(Fields& fields) override;

    void Init() final;
    const BuildingAsset& Asset() const { return *_asset; }

protected:
    /// Obtains the saved record.
    virtual void Prepare() = 0;
    virtual void OnInit() {}
    virtual void CompleteBuilding() { OnBuildingComplete(); }
    /// It has just been bought. One that is loaded as built does not come here.
    virtual void OnBuildingComplete();
    virtual void Clear() { _purchases.Unsubscribe(); }

    /// Whether an asset is of the class that this kind of building reads.
    virtual bool Accepts(const BuildingAsset& asset) const = 0;

private:
    void OnCreate() override { PostInitManager::TryInit(this); }
    void OnDestroy() override { Clear(); }

    const BuildingAsset* _asset = nullptr;
    bool _isBuildByDefault = false;  ///< Whether it builds itself, free, once `_buildByConditionData` is met.
    Condition _buildByConditionData;
    Ref<ParticleEmitter> _placeBuildingEffect;

    ConditionSubscriber _buildByConditionSubscriber;
    Subscription _purchases;
};

}  // namespace game
