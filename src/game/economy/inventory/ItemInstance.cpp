/*
 * Ties a count to an item and turns the pair into text. The id and both texts reach the item
 * through one helper, so an amount without an item throws instead of following a null pointer.
 */
#include "game/economy/inventory/ItemInstance.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/NumberFormatUtils.h"

namespace game {

namespace {

const ItemAsset& ItemOf(const ItemInstance& instance) {
    if (!instance.ItemAsset) throw std::runtime_error("An amount has no item");
    return *instance.ItemAsset;
}

}  // namespace

void ItemInstance::Describe(Fields& fields) {
    fields.Require("ItemAsset", ItemAsset);
    fields.Add("Count", Count);
}

const std::string& ItemInstance::Id() const {
    return ItemOf(*this).Id;
}

std::string ItemInstance::ToString() const {
    return NumberFormatUtils::General(Count) + " " + Id();
}

std::string ItemInstance::ToStringWithIcon() const {
    // No space is put in, unlike in `ToString`.
    return NumberFormatUtils::General(Count) + ItemOf(*this).GetIconString();
}

}  // namespace game
