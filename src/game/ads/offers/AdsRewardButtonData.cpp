/*
 * Reads an entry of the reward button, follows its condition through a subscriber and resolves the
 * reward it gives.
 */
#include "game/ads/offers/AdsRewardButtonData.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

void AdsRewardButtonData::Describe(Fields& fields) {
    fields.Add("Condition", Condition);
    fields.Add("Icon", Icon);
    fields.Add("Reward", Reward);
}

void AdsRewardButtonData::Subscribe(Action onCompleted) {
    _conditionSubscriber = std::make_shared<ConditionSubscriber>();
    _conditionSubscriber->Init(Condition, {}, std::move(onCompleted));
}

// The result tests as null both without a reward and when GetReward returns null, so TryStartOffer
// needs one check.
game::Reward AdsRewardButtonData::ResolveReward() const {
    // It shares the outer reward's ownership, as that owns it.
    return Reward ? game::Reward(Reward, Reward->GetReward()) : nullptr;
}

}  // namespace game
