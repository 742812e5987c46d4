#pragma once

#include <list>
#include <vector>

#include "game/economy/income/PassiveIncomeLogic.h"
#include "game/framework/Singleton.h"

namespace game {

struct ItemInstance;

/// What the built buildings earn by themselves, one line to an item.
class PassiveIncomeController : public Singleton<PassiveIncomeController> {
public:
    void Describe(Fields& fields) override;

    /// Only the first call counts.
    void Init();

    /// An empty amount is ignored. An item without a line is a logged error, here and in `ForceShowIncomeTrigger`.
    void AddIncomePerSecond(const ItemInstance& instance);

    /// Adds one item and offers it at once.
    void ForceShowIncomeTrigger(const ItemAsset& itemAsset);

    /// 0 for an item without a line.
    double GetCurrentIncomePerSecond(const ItemAsset& itemAsset) const;

    Event<const ItemAsset&> OnIncomeCollected;

private:
    void Update(float delta) override;
    void OnDestroy() override { _passiveIncomeLogics.clear(); }

    PassiveIncomeLogic* FindOrLog(const ItemAsset& itemAsset);

    std::vector<PassiveIncomeData> _passiveIncomeDatas;
    std::list<PassiveIncomeLogic> _passiveIncomeLogics;
    bool _isInit = false;
};

}  // namespace game
