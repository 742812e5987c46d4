#pragma once

#include "game/conditions/ConditionSubscriber.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

/// A label that shows a cost. It must also be `Tracked`.
class IUpdateCost {
public:
    virtual ~IUpdateCost() = default;
    virtual void UpdateCost(const ItemInstance& cost) = 0;
};

struct ChangeCostData {
    void Describe(Fields& fields);

    ItemInstance StartCost;
    Condition UnlockGeneralCostConditionData;
    ItemInstance GeneralCost;
};

/// A cost that starts at one figure and changes to another, for good, when a condition is met.
class ChangeCostLogic {
public:
    /// `updateCost` may be empty.
    void Init(const ChangeCostData& data, Ref<IUpdateCost> updateCost);
    void Init(const Condition& condition, const ItemInstance& startCost, const ItemInstance& generalCost,
              Ref<IUpdateCost> updateCost);

    void UpdateCost(const ItemInstance& cost);

    /// It has no item before `Init`, so nobody can afford it.
    const ItemInstance& CurrentCost() const { return _currentCost; }

    Event<> OnUpdated;

private:
    ItemInstance _currentCost;
    ConditionSubscriber _conditionSubscriber;
    Ref<IUpdateCost> _updateCost;
};

}  // namespace game
