#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/conditions/ConditionData.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/framework/Singleton.h"

namespace game {

class AdsChest;

/// One tier of a chest's reward. A table starts with the lowest, and a tier is reached only through all before it.
struct AdsChestRewardData {
    void Describe(Fields& fields);

    game::Condition Condition;
    int Value = 0;
};

/// Offers a chest of gems when a rock in the base is mined out, and one of income when income is collected.
class AdsChestController : public Singleton<AdsChestController> {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// `reward` names the item. Its count need only be above 0, as the tier sets the amount.
    void TryShowGemChest(ItemInstance reward);
    void TryShowPassiveIncomeChest(const ItemAsset& itemAsset);

private:
    /// One chest, with its settings and its clocks in scaled seconds.
    struct Offer {
        void Init();
        void Update(float delta);
        bool CanShow() const;
        void RestartTimers();

        /// 0 without a tier.
        int TierValue() const;
        void Show(const ItemInstance& reward);

        std::string placement;
        float lifeTime = 60;
        float cooldown = 30;
        std::vector<AdsChestRewardData> rewardDatas;
        Ref<Object> dummy;
        Template<AdsChest> prefab;
        const Sprite* icon = nullptr;

        Ref<AdsChest> chest;
        float timeToHide = 0;
        float timeAfterHide = 0;
    };

    void Update(float delta) override;

    Offer _gem{.placement = "gem_ads_chest"};
    Offer _passiveIncome{.placement = "passive_income_ads_chest"};
};

}  // namespace game
