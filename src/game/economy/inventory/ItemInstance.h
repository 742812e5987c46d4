#pragma once

#include <string>

#include "game/framework/Prelude.h"

namespace game {

struct ItemAsset;

/// An amount of one item. A field that content leaves out has no item; one that it gives always has.
struct ItemInstance {
    void Describe(Fields& fields);

    /// The item's id. Like the texts below, it throws when there is no item.
    const std::string& Id() const;

    /// "10 Coin".
    std::string ToString() const;

    /// The count, then the item's icon.
    std::string ToStringWithIcon() const;

    ItemInstance Copy() const { return *this; }

    const game::ItemAsset* ItemAsset = nullptr;
    double Count = 0;
};

}  // namespace game
