/*
 * Walks to the nearest item that the player may collect, as long as the enemy search finds nobody.
 * Items that were still there after the player came up to them are remembered and left alone,
 * since otherwise the nearest of them would hold him for good.
 */
#include "playtest/bot/PickUpDrops.h"

#include <algorithm>
#include <limits>

#include "engine/scene/World.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/startup/GameController.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

constexpr float WellWithinReach = 1;

const game::UnitData& PlayerData() {
    return *game::GameController::Instance().Player().Data();
}

}  // namespace

bool PickUpDrops::TryAct(Hands& hands) {
    if (game::CloneController::Instance().TryGetNearestEnemy(PlayerData())) return false;
    // Items that are gone leave empty references, which are dropped here so that the list does not
    // keep growing.
    std::erase_if(_passedOver, [](const auto& item) { return !item; });
    const engine::Ref<game::AbstractPickUpItem> item = FindNearest();
    if (!item) return false;
    // Only an arrival puts the item on the list; after a walk that is cut short or takes several
    // moments, it may be chosen again. One that was collected on arrival is swept out later.
    if (hands.WalkTowards(item->Position(), WellWithinReach)) _passedOver.push_back(item);
    return true;
}

game::AbstractPickUpItem* PickUpDrops::FindNearest() const {
    const game::TeleportDestinationType area = PlayerData().TeleportDestinationType();
    game::AbstractPickUpItem* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (game::AbstractPickUpItem* item : engine::World::Current().FindAll<game::AbstractPickUpItem>()) {
        // An item that already has a collector needs no walk.
        if (item->TeleportDestinationType() != area || item->HasCollector() || !item->CanCollectByPlayer()) continue;
        if (std::ranges::any_of(_passedOver, [item](const auto& passed) { return passed.Get() == item; })) continue;
        const float distance = glm::distance(item->Position(), Steering::PlayerPosition());
        if (distance < least) {
            least = distance;
            nearest = item;
        }
    }
    return nearest;
}

}  // namespace playtest
