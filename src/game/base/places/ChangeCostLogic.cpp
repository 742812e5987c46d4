/*
 * Keeps the current cost and swaps it by a condition. The subscriber's callbacks call UpdateCost
 * with the start cost while the condition is unmet and with the general cost once it is met, and
 * UpdateCost passes the figure on to the label and the listeners.
 */
#include "game/base/places/ChangeCostLogic.h"

#include "engine/content/Fields.h"

namespace game {

void ChangeCostData::Describe(Fields& fields) {
    fields.Add("StartCost", StartCost);
    fields.Add("UnlockGeneralCostConditionData", UnlockGeneralCostConditionData);
    fields.Add("GeneralCost", GeneralCost);
}

void ChangeCostLogic::Init(const ChangeCostData& data, Ref<IUpdateCost> updateCost) {
    Init(data.UnlockGeneralCostConditionData, data.StartCost, data.GeneralCost, updateCost);
}

void ChangeCostLogic::Init(const Condition& condition, const ItemInstance& startCost, const ItemInstance& generalCost,
                           Ref<IUpdateCost> updateCost) {
    // Set before the subscriber, whose callbacks use it.
    _updateCost = updateCost;
    _conditionSubscriber.Init(
        condition, [&] { UpdateCost(startCost); }, [this, generalCost] { UpdateCost(generalCost); });
}

void ChangeCostLogic::UpdateCost(const ItemInstance& cost) {
    // Stored first, so a listener that reads CurrentCost on OnUpdated gets the new figure.
    _currentCost = cost;
    if (_updateCost) _updateCost->UpdateCost(cost);
    OnUpdated.Raise();
}

}  // namespace game
