#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class WorldText;
}

namespace game {

struct ItemAsset;

/// Shows how many items wait at a producer, and how long the next will take.
class SpawnItemsBuildingView : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const ItemAsset& asset, int maxCount);
    void UpdateView(bool hasItemView, bool isReload, bool isMax, std::string_view leftTime) const;
    void UpdateCountText() const;
    void Clear() { _inventoryChanges.Unsubscribe(); }

private:
    Ref<WorldText> _countText;
    Ref<Object> _itemView;
    Ref<Object> _reloadBackgroundGO;
    Ref<WorldText> _reloadTimeText;
    const ItemAsset* _asset = nullptr;
    int _maxCount = 0;
    Subscription _inventoryChanges;
};

}  // namespace game
