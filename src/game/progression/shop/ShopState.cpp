/*
 * Lists the saved fields of the shop's free chest, with the chest's state nested inside the
 * shop's.
 */
#include "game/progression/shop/ShopState.h"

#include "engine/content/Fields.h"

namespace game {

void ShopChestState::Describe(Fields& fields) {
    fields.Add("LastOpenTime", LastOpenTime);
    fields.Add("CanOpenForAds", CanOpenForAds);
}

void ShopState::Describe(Fields& fields) {
    fields.Add("ShopChestState", ShopChestState);
}

}  // namespace game
