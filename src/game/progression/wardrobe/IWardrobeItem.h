#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

/// How an item is come by when it is neither bought nor unlocked by videos.
enum class WardrobeItemReceiptType { None = 0, BattlePass = 1 };

/// What the wardrobe sees of a skin, a base skin or a pet.
class IWardrobeItem {
public:
    virtual ~IWardrobeItem() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;

    /// Whether it is owned. What is owned can be neither bought nor unlocked.
    virtual bool IsAvailable() const = 0;
    virtual bool CanBuy() const = 0;
    virtual WardrobeItemReceiptType ReceiptType() const = 0;
    virtual const ItemInstance& Cost() const = 0;
    virtual const Sprite* Icon() const = 0;
    virtual Template<> RenderPrefab() const = 0;
    virtual bool CanGetForRV() const = 0;
    virtual int CurrentRVCount() const = 0;
    virtual int NeedRVCount() const = 0;
};

}  // namespace game
