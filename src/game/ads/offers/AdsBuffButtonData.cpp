/*
 * Binds content fields to the weighted buff entries that AdsBuffButtonController draws from, and
 * to the list that holds them.
 */
#include "game/ads/offers/AdsBuffButtonData.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/BuffAsset.h"

namespace game {

void AdsBuffButtonData::Describe(Fields& fields) {
    fields.Add("Weight", Weight);
    fields.Add("BuffAsset", BuffAsset);
    fields.Add("ViewPrefab", ViewPrefab);
}

void AdsBuffButtonDatas::Describe(Fields& fields) {
    fields.Add("Datas", Datas);
}

}  // namespace game
