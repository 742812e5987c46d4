#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

struct ItemAsset;
struct ItemStoreState;

/// One cell of a store.
struct ItemStoreData {
    /// An item that has no model is logged, and leaves the cell free.
    void SetContent(const ItemAsset& asset);
    void Clear();
    bool IsBusy() const { return Asset && ItemObject; }

    Ref<Object> Point;
    const ItemAsset* Asset = nullptr;
    Ref<Object> ItemObject;
    int Priority = 0;
};

/// The cells in which a building keeps balloons, and the saved list that mirrors them. Searches give null for none.
class ItemStoreDatas {
public:
    void Init(std::vector<Ref<Object>> points, int maxCapacity, std::shared_ptr<ItemStoreState> state);
    void CreateDatas();

    /// Puts the saved balloons back into their cells.
    void InitStartItems();

    bool CanAdd() const { return GetBusyCount() < static_cast<int>(_datas.size()); }
    bool CanRemove() const { return GetBusyCount() > 0; }
    int GetBusyCount() const;

    /// Nothing when every cell is busy.
    void Add(const ItemAsset& asset);

    /// Takes the balloon that `TrySetNextData` gives.
    const ItemAsset* Remove();

    /// Chooses the next cell to be emptied, and keeps to that choice until it is.
    ItemStoreData* TrySetNextData();
    ItemStoreData* TryFindFreeData();

    /// The cell of the highest priority; of equals, the last.
    ItemStoreData* TryFindBusyData();

private:
    std::vector<ItemStoreData> _datas;
    std::vector<Ref<Object>> _points;
    int _maxCapacity = 0;
    std::shared_ptr<ItemStoreState> _state;
    ItemStoreData* _nextData = nullptr;
};

}  // namespace game
