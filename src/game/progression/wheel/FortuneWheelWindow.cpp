/*
 * Runs a round of the wheel from payment to prize. A click on spin takes the cost, marks the prize
 * as owed and starts a routine that turns the wheel to the outcome the controller has already
 * drawn, then shows the prize. Closing the panel ends the round: whatever is still owed is given,
 * and the wheel is rebuilt with its new reward.
 */
#include <utility>

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progression/wheel/FortuneWheel.h"
#include "game/progression/wheel/FortuneWheelController.h"
#include "game/progression/wheel/FortuneWheelRewardPanel.h"
#include "game/save/SaveManager.h"
#include "game/ui/widgets/ToolTip.h"
#include "game/ui/windows/BaseUIWindow.h"

namespace game {

/// Where the player pays for a spin, watches it and takes the prize. The prize is owed from the moment of paying: a
/// save, the end of the scene or another window taking over gives it early, and it is never given twice.
class FortuneWheelWindow : public BaseUIWindow {
public:
    void Describe(Fields& fields) override;

    UIWindowType WindowType() const override { return UIWindowType::FortuneWheelWindow; }

private:
    void OnInit() override;
    void OnHide() override;

    void UpdateWheel();
    void UpdateCostAndButtons() const;
    bool AreButtonsWorking() const;

    void OnSpinClicked();
    void OnAdsClicked() const;
    Routine Spin(const FortuneWheelRewardData* prize, float duration, float targetAngle);
    void GiveOwedReward();
    void EndRound();

    Ref<FortuneWheelRewardPanel> _rewardPanel;
    Ref<Button> _spinBtn;
    Ref<Button> _adsBtn;
    Ref<FortuneWheel> _fortuneWheel;
    // Maps the share of time gone by to the share of the angle turned.
    Curve _spinCurve;
    Ref<Text> _spinCostText;
    Ref<ToolTip> _toolTipAdsNotReady;
    std::string _adsNotReadyText;

    // Set on paying, and cleared when the prize is shown or the window hides.
    bool _isSpinning = false;
    bool _canSpin = true;  ///< False while the prize is on show.
    bool _isRewardOwed = false;
};
REGISTER_KIND(FortuneWheelWindow);

namespace {

constexpr const char* AdsPlacement = "fortuneWheel";

// A spin is one or two of these stretches.
constexpr float StretchSeconds = 3;
// Three whole turns. It has to stay a multiple of 360, or the wheel would stop beside the prize.
constexpr float StretchDegrees = 1080;

FortuneWheelController& Controller() {
    return FortuneWheelController::Instance();
}

}  // namespace

void FortuneWheelWindow::Describe(Fields& fields) {
    BaseUIWindow::Describe(fields);
    fields.Require("_rewardPanel", _rewardPanel);
    fields.Require("_spinBtn", _spinBtn);
    fields.Require("_adsBtn", _adsBtn);
    fields.Require("_fortuneWheel", _fortuneWheel);
    fields.Add("_spinCurve", _spinCurve);
    fields.Require("_spinCostText", _spinCostText);
    fields.Require("_toolTipAdsNotReady", _toolTipAdsNotReady);
    fields.Add("_adsNotReadyText", _adsNotReadyText);
}

void FortuneWheelWindow::OnInit() {
    _rewardPanel->Init([this] { EndRound(); });
    Listen(_spinBtn->Clicked, [this] { OnSpinClicked(); });
    Listen(_adsBtn->Clicked, [this] { OnAdsClicked(); });
    Listen(InventoryManager::OnInventoryChanged(), [this](const std::string& itemId, double /*delta*/) {
        // The wheel that has just taken the last gem must not offer a video while it turns.
        if (!_isSpinning && itemId == Controller().SpinCost().Id()) UpdateCostAndButtons();
    });
    // Only the reward is given here. The wheel is not rebuilt, so a spin under way turns on to the
    // prize it began with.
    Listen(SaveManager::OnBeforeSave(), [this] { GiveOwedReward(); });
    Listen(World::Current().BeforeScenesReplaced, [this] { GiveOwedReward(); });
    _toolTipAdsNotReady->Hide();
    UpdateWheel();
    UpdateCostAndButtons();
}

void FortuneWheelWindow::OnHide() {
    // No round is open, so there is nothing to settle.
    if (!_isSpinning && _canSpin) return;
    // Stopped before the round ends, or the routine would go on turning the rebuilt wheel and show
    // the prize again.
    StopAllRoutines();
    _isSpinning = false;
    EndRound();
    _rewardPanel->Hide();
}

void FortuneWheelWindow::UpdateWheel() {
    _canSpin = true;
    _fortuneWheel->RebuildCells();
    // Cell angles are counted from the first slot, so a round starts with that slot at the top.
    _fortuneWheel->SetAngle(0);
}

void FortuneWheelWindow::UpdateCostAndButtons() const {
    const ItemInstance& cost = Controller().SpinCost();
    const bool hasEnough = InventoryManager::HasEnough(cost);
    _spinCostText->SetText(cost.ToStringWithIcon());
    _spinBtn->Owner().SetActive(hasEnough);
    _adsBtn->Owner().SetActive(!hasEnough);
}

bool FortuneWheelWindow::AreButtonsWorking() const {
    // NextReward is null while the wheel is not ready or no slot fits the tier that is due.
    return _canSpin && !_isSpinning && Controller().NextReward();
}

void FortuneWheelWindow::OnSpinClicked() {
    if (!AreButtonsWorking() || !InventoryManager::HasEnough(Controller().SpinCost())) return;
    // Set before the withdrawal, so that the inventory listener already sees a spin under way.
    _isSpinning = true;
    _isRewardOwed = true;
    SetClosable(false);
    _spinBtn->SetInteractable(false);
    InventoryManager::Withdraw(Controller().SpinCost());

    _fortuneWheel->SetAngle(0);
    const auto stretches = static_cast<float>(Random().Range(1, 3));
    // With 8 slots, outcome 2 and two stretches, this is 90 + 2160 = 2250 degrees in 6 seconds.
    // The cell stands at +90, so the angle is negated below to bring it to the top.
    const float angle = _fortuneWheel->GetCellAngle(Controller().NextRewardIndex()) + StretchDegrees * stretches;
    // The prize is handed over now because a save during the spin makes the controller draw the
    // next one. The pointer leads into the settings, not into the slot, so it outlasts the slot's
    // refill.
    StartRoutine(Spin(Controller().NextReward()->Reward, StretchSeconds * stretches, -angle));
}

void FortuneWheelWindow::OnAdsClicked() const {
    if (!AreButtonsWorking()) return;
    if (!AdsRewardedLogic::IsRewardedVideoReady()) {
        _toolTipAdsNotReady->Show(_adsNotReadyText, _adsBtn->Position());
        return;
    }
    // Copied, since the callback runs later and must not depend on this window. The video earns
    // the price of a spin, not the spin itself, so the player still has to click.
    const ItemInstance cost = Controller().SpinCost();
    AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(
        [cost] { InventoryManager::AddToItem(cost); }, AdsPlacement, AdsPlacement, cost.Id(), cost.Count,
        /*withoutConditions=*/true);
}

Routine FortuneWheelWindow::Spin(const FortuneWheelRewardData* prize, float duration, float targetAngle) {
    for (float elapsed = 0; elapsed < duration;) {
        _fortuneWheel->SetAngle(targetAngle * _spinCurve(elapsed / duration));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends without reaching the curve's end, so the exact stop is set here.
    _fortuneWheel->SetAngle(targetAngle);
    // From here this flag keeps the buttons from working, and tells OnHide that a round is still
    // open.
    _canSpin = false;
    _rewardPanel->Show(*prize);
    _isSpinning = false;
}

void FortuneWheelWindow::GiveOwedReward() {
    // The flag is cleared before the reward is given, so a save set off by the giving finds
    // nothing owed.
    if (std::exchange(_isRewardOwed, false)) Controller().GiveReward();
}

void FortuneWheelWindow::EndRound() {
    // Comes first because it refills the won slot and raises the win count. The cells and the cost
    // drawn next depend on both.
    GiveOwedReward();
    UpdateWheel();
    UpdateCostAndButtons();
    _spinBtn->SetInteractable(true);
    SetClosable(true);
}

}  // namespace game
