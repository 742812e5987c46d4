/*
 * Draws the outcome of a spin before the spin begins, and pays it when asked. The saved count of
 * wins drives both the price and the tier of the next outcome, so it has to rise before the next
 * draw.
 */
#include "game/progression/wheel/FortuneWheelController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/Helper.h"
#include "game/progression/wheel/FortuneWheelSettings.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(FortuneWheelController);

namespace {

int& ReceivedRewardCount() {
    return Facade::State().FortuneWheelState.ReceivedRewardCount;
}

}  // namespace

void FortuneWheelController::Init() {
    // The slots must be filled first, as the draw picks among them.
    _rewardCompiler.Init();
    UpdateNextReward();
}

const ItemInstance& FortuneWheelController::SpinCost() const {
    const FortuneWheelSettings& settings = *Facade::Settings().FortuneWheelSettings;
    return ReceivedRewardCount() < 1 ? settings.FirstSpinCost : settings.GeneralSpinCost;
}

const FortuneWheelReward* FortuneWheelController::NextReward() const {
    return _nextRewardIndex >= 0 ? &Rewards()[_nextRewardIndex] : nullptr;
}

void FortuneWheelController::GiveReward() {
    if (!NextReward()) return;
    // Paid before the slot is replaced, because NextReward points into that very slot.
    RewardManager::TryGiveReward(NextReward()->Reward->Reward);
    Helper::Increment(ReceivedRewardCount());
    _rewardCompiler.ReplaceRewardByIndex(_nextRewardIndex);
    UpdateNextReward();
}

void FortuneWheelController::UpdateNextReward() {
    // Reset first, so that either early return leaves no outcome drawn.
    _nextRewardIndex = -1;
    if (!IsRewardsReady()) return;

    const auto& sequence = Facade::Settings().FortuneWheelSettings->DropSequence;
    // With 3 entries, a count of 4 gives 4 % 3 = 1, the second entry. A negative count is taken as
    // 0.
    const FortuneWheelRewardTierType type = sequence[std::max(ReceivedRewardCount(), 0) % std::ssize(sequence)];
    std::vector<int> slots;
    for (int index = 0; index < std::ssize(Rewards()); ++index) {
        if (Rewards()[index].Tier->Type == type) slots.push_back(index);
    }
    if (slots.empty()) {
        Log::Error("FortuneWheelController: can not found Next Reward");
        return;
    }
    _nextRewardIndex = slots[Random().Range(0, static_cast<int>(slots.size()))];
}

void FortuneWheelController::TryOpenWindow() const {
    if (IsRewardsReady()) UIWindowsController::Instance().TryShow(UIWindowType::FortuneWheelWindow);
}

}  // namespace game
