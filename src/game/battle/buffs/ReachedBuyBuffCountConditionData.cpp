/*
 * Defines a condition met once a given buff has been used often enough, judged by the use counts
 * in the saved statistics. The class has no header and is hidden in an unnamed namespace, so the
 * registration below is its link to the content system.
 */
#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {
namespace {

/// Never ready for a buff that has not been used, whatever the count.
class ReachedBuyBuffCountConditionData : public ConditionOfType<TypeCondition::ReachedBuyBuffCount> {
public:
    void Describe(Fields& fields) override {
        fields.Require("_buffAsset", _buffAsset);
        fields.Add("_count", _count);
    }
    bool IsReady() const override {
        const StatesById<double>& counts = Facade::State().StatisticState.BuffCounts;
        const auto uses = counts.find(_buffAsset->Id);
        // Reaching the count is enough: with a count of 3, two uses fail and the third passes.
        return uses != counts.end() && uses->second >= _count;
    }
    std::string GetTextCondition() const override { return fmt::format("Reach {} buff {}", _count, _buffAsset->Id); }

private:
    const BuffAsset* _buffAsset = nullptr;
    double _count = 0;
};
REGISTER_KIND(ReachedBuyBuffCountConditionData);

}  // namespace
}  // namespace game
