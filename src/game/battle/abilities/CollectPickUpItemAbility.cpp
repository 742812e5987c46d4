/*
 * Sends a unit to a nearby drop and registers it as the collector on arrival. IsAvailable stores
 * the item, Play and DoUpdate chase it, and Clear lets it go. The ability ends once the item
 * reference is empty or the unit is dead.
 */
#include "game/battle/abilities/CollectPickUpItemAbility.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/EnemyPickUpItemsManager.h"

namespace game {

REGISTER_KIND(CollectPickUpItemAbilityData);

void CollectPickUpItemAbilityData::Describe(Fields& fields) {
    WalkingAbilityData::Describe(fields);
    fields.Add("CheckRadius", CheckRadius);
    fields.Add("CollectRadius", CollectRadius);
}

std::unique_ptr<Ability> CollectPickUpItemAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<CollectPickUpItemAbility>(ai, *this);
}

bool CollectPickUpItemAbility::TryFindItem() {
    // An item already chosen is kept without measuring its distance again.
    if (_item) return true;
    const Ref<AbstractPickUpItem> nearest = EnemyPickUpItemsManager::TryGetNearestItem(Agent().GetPosition());
    // Only the nearest item is judged: if it lies off the arena or 12 away with a radius of 10, no
    // farther one is tried.
    if (!nearest || nearest->TeleportDestinationType() != TeleportDestinationType::Arena ||
        !AIUnitUtils::IsNear(Agent(), nearest->Position(), _data.CheckRadius)) {
        return false;
    }
    _item = nearest;
    return true;
}

void CollectPickUpItemAbility::Play() {
    // Fires the run trigger regardless of the gait flag, which Clear leaves as it was.
    StartRunning();
    UpdatePosition();
}

void CollectPickUpItemAbility::UpdatePosition() {
    if (!_item) return;
    if (AIUnitUtils::IsNear(Agent(), _item->Position(), _data.CollectRadius)) {
        Halt();
        _item->SetCollector(AgentData().PickUpCollectorData());
    } else {
        RunTo(_item->Position());
    }
}

void CollectPickUpItemAbility::Clear(bool onDestroy) {
    if (_item) _item->ClearCollector(AgentData().PickUpCollectorData());
    _item = nullptr;
    if (!onDestroy) Agent().StopMove();
}

}  // namespace game
