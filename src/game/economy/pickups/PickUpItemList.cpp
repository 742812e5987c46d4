/*
 * Holds weak entries for pick-ups, each with a subscription that removes it when the pick-up
 * reports its destruction.
 */
#include "game/economy/pickups/PickUpItemList.h"

#include "game/economy/pickups/AbstractPickUpItem.h"

namespace game {

void PickUpItemList::Add(AbstractPickUpItem& item, std::function<void(AbstractPickUpItem&)> onDestroyed) {
    // The handler keeps a pointer to this list, so the list must not move while it has entries.
    const auto remove = [this, onDestroyed = std::move(onDestroyed)](AbstractPickUpItem& destroyed) {
        if (onDestroyed) onDestroyed(destroyed);
        std::erase_if(_entries, [&](const Entry& entry) { return entry.item.Get() == &destroyed; });
    };
    _entries.push_back({item, item.OnDestroyed.Subscribe(remove)});
}

std::vector<AbstractPickUpItem*> PickUpItemList::Items() const {
    std::vector<AbstractPickUpItem*> items;
    items.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        // A pick-up that goes with its scene does not raise OnDestroyed, so its entry stays behind
        // and is skipped here.
        if (entry.item) items.push_back(entry.item.Get());
    }
    return items;
}

}  // namespace game
