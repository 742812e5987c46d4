#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/wardrobe/WardrobeAssets.h"

namespace game {

/// An asset together with its saved record, and the ways of coming to own it. None of them puts it on.
class WardrobeItemData : public IWardrobeItem, public std::enable_shared_from_this<WardrobeItemData> {
public:
    template <class State>
    WardrobeItemData(const WardrobeItemAsset& asset, State& state)
        : MainAsset(asset), _isAvailable(state.IsAvailable), _watchedCount(state.GetForRVCount) {}

    const std::string& Id() const override { return MainAsset.Id; }
    const std::string& Name() const override { return MainAsset.Name; }
    bool IsAvailable() const override { return _isAvailable; }
    bool CanBuy() const override { return !_isAvailable && MainAsset.CanBuy; }
    WardrobeItemReceiptType ReceiptType() const override { return MainAsset.ReceiptType; }
    const ItemInstance& Cost() const override { return MainAsset.Cost; }
    const Sprite* Icon() const override { return MainAsset.Icon; }
    Template<> RenderPrefab() const override { return MainAsset.RenderPrefab; }
    bool CanGetForRV() const override { return !_isAvailable && MainAsset.CanGetForRV; }
    int CurrentRVCount() const override { return _watchedCount; }
    int NeedRVCount() const override { return MainAsset.GetForRVCount; }

    void Activate() { _isAvailable = true; }
    void TryActivateAtStart();
    void TryBuy();

    /// Shows the next video, or unlocks it if enough have been watched. False when it could do neither.
    bool TryGetForAds(const std::string& source);

    const WardrobeItemAsset& MainAsset;

private:
    void OnGetForRVSuccessfully();

    // In the saved record, which lives for the launch.
    bool& _isAvailable;
    int& _watchedCount;
};

/// A collection, in the order of its catalogue.
template <class Data>
using WardrobeItems = std::vector<std::shared_ptr<Data>>;

/// The first that `matches`, or null.
template <class Data, class Matches>
Data* FindWardrobeItem(const WardrobeItems<Data>& items, Matches matches) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return matches(*item); });
    return found != items.end() ? found->get() : nullptr;
}

/// The one with the saved id, owned or not. Failing that, the first that is owned, whose id is then saved; or null.
template <class Data, class SavedId>
Data* ChooseCurrentItem(const WardrobeItems<Data>& items, SavedId& savedId) {
    if (Data* saved = FindWardrobeItem(items, [&](const Data& item) { return item.Id() == savedId; })) return saved;
    Data* owned = FindWardrobeItem(items, [](const Data& item) { return item.IsAvailable(); });
    if (owned) savedId = owned->Id();
    return owned;
}

}  // namespace game
