#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "game/base/buildings/BuildingsState.h"
#include "game/conditions/ConditionData.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

/// What a place needs to know of whatever is sold on it.
class IBuildingPlaceAsset {
public:
    virtual ~IBuildingPlaceAsset() = default;
    virtual const std::string& GetId() const = 0;
    virtual const ItemInstance& GetCost() const = 0;
    virtual const Conditions& GetShowPlaceConditions() const = 0;
};

/// Base of the definitions of buildings: what one costs, and when it is on offer.
struct BuildingAsset : Asset, IBuildingPlaceAsset {
    void Describe(Fields& fields) override;

    const std::string& GetId() const override { return Id; }
    const ItemInstance& GetCost() const override { return Cost; }
    const Conditions& GetShowPlaceConditions() const override { return ShowPlaceConditions; }

    /// Whether it has `HideAllConditions`, and all are met.
    bool IsHideAll() const;

    std::string Id;  ///< Its key in the save and in analytics.
    std::string DisplayName;
    const engine::Sprite* Sprite = nullptr;
    game::SaveBuildingType SaveBuildingType = SaveBuildingType::Always;
    ItemInstance Cost;
    Conditions ShowPlaceConditions;
    Condition LockPlaceCondition;  ///< Until it is met the place takes no payment.
    Conditions HideAllConditions;  ///< Once they are met the building is gone for good.
    ItemInstance IncomePerSecondInstance;
    bool PlayPlayerBuildingEffect = false;
};

}  // namespace game
