#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class AbstractPickUpItem;

/// Pick-ups in the order in which they were added. Each leaves when it is destroyed.
class PickUpItemList {
public:
    /// `onDestroyed` runs just before the item leaves.
    void Add(AbstractPickUpItem& item, std::function<void(AbstractPickUpItem&)> onDestroyed = {});
    void Clear() { _entries.clear(); }

    /// Those that still exist. The pointers hold for this frame.
    std::vector<AbstractPickUpItem*> Items() const;

private:
    struct Entry {
        Ref<AbstractPickUpItem> item;
        Subscription destruction;
    };

    std::vector<Entry> _entries;
};

}  // namespace game
