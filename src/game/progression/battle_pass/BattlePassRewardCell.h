/*
 * Declares a reward cell and the statuses it can show, which are flags so that one view can serve
 * several of them.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/StatusViewData.h"

namespace game {

struct BattlePassReward;

// Each value other than None is a bit of its own and must stay so, or views would show for the
// wrong status.
enum class BattlePassRewardCellStatus { None = 0, Lock = 2, CanClaim = 4, Claimed = 8, Unlock = 16 };

// Lets a view name several statuses: Lock | Unlock is 2 | 16 = 18, which matches either one.
constexpr BattlePassRewardCellStatus operator|(BattlePassRewardCellStatus left, BattlePassRewardCellStatus right) {
    return static_cast<BattlePassRewardCellStatus>(static_cast<int>(left) | static_cast<int>(right));
}

/// One reward in the season's list.
class BattlePassRewardCell : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const BattlePassReward& reward, Action onButtonClick);
    // BattlePassLevelCell reads this back to decide on its can-claim view, so it must hold the
    // last status set.
    BattlePassRewardCellStatus Status() const { return _status; }
    void SetStatus(BattlePassRewardCellStatus status);

private:
    Ref<Label> _text;
    Ref<Image> _icon;
    std::vector<StatusViewData<BattlePassRewardCellStatus>> _viewDatas;  ///< Each lists every status that shows it.
    Ref<Button> _button;

    BattlePassRewardCellStatus _status = BattlePassRewardCellStatus::None;
};

}  // namespace game
