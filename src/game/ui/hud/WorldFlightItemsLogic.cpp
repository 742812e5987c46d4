/*
 * Turns a quantity into a number of items, starts a coroutine that launches them one by one, and
 * tells the caller at once how long it will take.
 */
#include "game/ui/hud/WorldFlightItemsLogic.h"

#include "engine/content/Fields.h"
#include "game/framework/CoroutineController.h"
#include "game/ui/hud/FlightItem.h"

namespace game {
namespace {

// Takes its arguments by value, so the routine keeps its own copies across the waits.
Routine LaunchItems(WorldFlightItemData data, Template<FlightItem> prefab, Ref<Object> start, Ref<Object> end,
                    int count) {
    for (int index = 0; index < count; ++index) {
        if (index > 0) co_await Seconds(data.DelaySpawnNewItem);
        // Either end may vanish during a wait, so both are tested before each launch, and the
        // remaining items are dropped.
        if (!start || !end) co_return;
        prefab.Instantiate(start->Position()).MoveInParabola(start->Position(), *end, data.Height, data.TimeFlight);
    }
}

}  // namespace

void WorldFlightItemData::Describe(Fields& fields) {
    fields.Add("Height", Height);
    fields.Add("TimeFlight", TimeFlight);
    fields.Add("FactorNewItemFromQuantity", FactorNewItemFromQuantity);
    fields.Add("MaxNumberItemsAtTime", MaxNumberItemsAtTime);
    fields.Add("DelaySpawnNewItem", DelaySpawnNewItem);
}

float WorldFlightItemsLogic::ShowFlightItem(const Template<FlightItem>& prefab, Object& startPoint, Object& endPoint,
                                            int quantity) const {
    const int count = prefab ? ItemCount(quantity) : 0;
    if (count == 0) return 0;
    CoroutineController::Instance().StartChildCoroutine(LaunchItems(_data, prefab, startPoint, endPoint, count));
    // Three items with a delay of 1 and a flight of 0.7 take 1 * 2 + 0.7 = 2.7 seconds.
    return _data.DelaySpawnNewItem * static_cast<float>(count - 1) + _data.TimeFlight;
}

int WorldFlightItemsLogic::ItemCount(int quantity) const {
    // A single item flies whatever the limit, even 0.
    if (quantity == 1) return 1;
    const std::int64_t factor = _data.FactorNewItemFromQuantity;
    // With a factor of 5, a quantity of 12 wants 12 / 5 + 1 = 3 items before the limit. A factor
    // of 0 would divide by zero, so it wants one.
    const std::int64_t wanted = factor == 0 ? 1 : quantity / factor + 1;
    return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::max(_data.MaxNumberItemsAtTime, 0)));
}

}  // namespace game
