#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "game/conditions/ConditionData.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

/// Base of the definitions of buffs. Each kind is declared beside the `Buff` that runs it.
struct BuffAsset : Asset {
    void Describe(Fields& fields) override;

    virtual const std::string& GetAdditionalText() const { return _additionalText; }

    template <class Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(this) != nullptr;
    }

    std::string Id;  ///< Its key in the save and in analytics.
    std::string DisplayName;
    bool IsAlways = false;
    std::int64_t Duration = 0;         ///< Seconds of the wall clock.
    bool DontUseWithSameType = false;  ///< Whether a reward of it is skipped while it runs.
    ItemInstance Cost;
    Condition UnlockGeneralCostConditionData;  ///< Until it is met the price is `StartCost`.
    ItemInstance StartCost;
    const Sprite* Icon = nullptr;
    double AnalyticsValue = 0;

private:
    std::string _additionalText;
};

/// A buff that the HUD shows while it runs.
class IGetBuffUIIcon {
public:
    virtual ~IGetBuffUIIcon() = default;
    virtual const Sprite* GetBuffUIIcon() const = 0;
};

}  // namespace game
