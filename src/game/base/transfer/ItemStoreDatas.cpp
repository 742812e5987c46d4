/*
 * Keeps balloons in a fixed row of cells and mirrors their ids in the saved list. Init builds the
 * cells and then refills them from that list, so the order of its two steps matters. Afterwards
 * Add and Remove change both the cells and the list. The number of cells stays the same until
 * CreateDatas runs again, which keeps pointers to cells valid in between.
 */
#include "game/base/transfer/ItemStoreDatas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/base/transfer/ItemStoreState.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

void ItemStoreData::SetContent(const ItemAsset& asset) {
    Asset = &asset;
    Priority = Facade::Settings().GetItemToCloneDataPriority(asset.Id);
    if (asset.ViewPrefab) {
        ItemObject = asset.ViewPrefab.Instantiate(Point->Position(), {}, Point.Get());
    } else {
        Log::Error("ViewPrefab is null. Asset = {}", asset.Id);
    }
}

void ItemStoreData::Clear() {
    Asset = nullptr;
    Priority = 0;
    if (ItemObject) ItemObject->Destroy();
    ItemObject = nullptr;
}

void ItemStoreDatas::Init(std::vector<Ref<Object>> points, int maxCapacity, std::shared_ptr<ItemStoreState> state) {
    _points = std::move(points);
    _maxCapacity = maxCapacity;
    _state = std::move(state);
    CreateDatas();
    InitStartItems();
}

void ItemStoreDatas::CreateDatas() {
    _datas.clear();
    // The old choice pointed into the vector just emptied, so it must not survive.
    _nextData = nullptr;
    // Too few points give no cells at all: with 3 points and a capacity of 4, CanAdd and CanRemove
    // both stay false.
    if (std::ssize(_points) < _maxCapacity) return Log::Error("itemPoints count LESS maxCapacity");
    for (int index = 0; index < _maxCapacity; ++index) _datas.emplace_back().Point = _points[index];
}

void ItemStoreDatas::InitStartItems() {
    std::vector<std::string>& ids = _state->ItemsForSpawn;
    if (std::ssize(ids) > _maxCapacity) {
        Log::Error("maxCapacity LESS current current items count");
        // The whole list is dropped, not just the surplus: 5 ids for a capacity of 4 restore
        // nothing.
        ids.clear();
    }
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const ItemAsset* asset = AssetsManager::TryGetItemAsset(ids[index]);
        // An unknown id leaves the cell at its index empty. The bounds check matters when
        // CreateDatas has made no cells.
        if (asset && index < _datas.size()) _datas[index].SetContent(*asset);
    }
}

int ItemStoreDatas::GetBusyCount() const {
    return static_cast<int>(std::ranges::count_if(_datas, &ItemStoreData::IsBusy));
}

void ItemStoreDatas::Add(const ItemAsset& asset) {
    ItemStoreData* cell = TryFindFreeData();
    if (!cell) return;
    _state->ItemsForSpawn.push_back(asset.Id);
    cell->SetContent(asset);
}

const ItemAsset* ItemStoreDatas::Remove() {
    ItemStoreData* cell = TrySetNextData();
    // The choice is dropped even when nothing was found, so the next call searches afresh.
    _nextData = nullptr;
    if (!cell) return nullptr;
    const ItemAsset* asset = cell->Asset;
    std::vector<std::string>& ids = _state->ItemsForSpawn;
    // Erases the first equal id, since equal ids are interchangeable: taking one "a" from a, b, a
    // leaves b, a.
    if (const auto saved = std::ranges::find(ids, asset->Id); saved != ids.end()) ids.erase(saved);
    cell->Clear();
    return asset;
}

ItemStoreData* ItemStoreDatas::TrySetNextData() {
    if (!_nextData || !_nextData->IsBusy()) _nextData = TryFindBusyData();
    return _nextData;
}

ItemStoreData* ItemStoreDatas::TryFindFreeData() {
    const auto found = std::ranges::find_if_not(_datas, &ItemStoreData::IsBusy);
    return found == _datas.end() ? nullptr : &*found;
}

ItemStoreData* ItemStoreDatas::TryFindBusyData() {
    ItemStoreData* best = nullptr;
    for (ItemStoreData& cell : _datas) {
        // With priorities 2, 5, 5 the third cell wins, because an equal priority replaces the
        // earlier best.
        if (cell.IsBusy() && (!best || cell.Priority >= best->Priority)) best = &cell;
    }
    return best;
}

}  // namespace game
