#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/WaitTimeLogic.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class PlayerChecker;
struct ItemAsset;
struct PassiveIncomeItemState;

/// One line of income: its item, and the place where that is collected.
struct PassiveIncomeData {
    void Describe(Fields& fields);

    const game::ItemAsset* ItemAsset = nullptr;
    Ref<game::PlayerChecker> PlayerChecker;
    std::vector<Ref<Object>> HideObjects;  ///< Shown only while there is something to collect.
    Ref<Label> Text;                       ///< Shows the rate.
    float MaxTime = 5;                     ///< The most seconds of income that can wait.
    Ref<Object> MaxInfoObject;             ///< Shown while no more fits.
    Ref<Image> BaseInfoIcon;
};

/// Gathers one item's income, and hands it to the player who steps into its trigger. The amount is saved; the rate is
/// not, as the buildings of every scene add it up anew.
class PassiveIncomeLogic {
public:
    /// `data` must outlive it.
    explicit PassiveIncomeLogic(const PassiveIncomeData& data);
    PassiveIncomeLogic(const PassiveIncomeLogic&) = delete;
    PassiveIncomeLogic& operator=(const PassiveIncomeLogic&) = delete;

    const game::ItemAsset* ItemAsset() const { return _data.ItemAsset; }
    double CurrentIncomePerSecond() const { return _currentIncomePerSecond; }

    void AddIncomePerSecond(double count);
    void ForceShowIncomeTrigger();
    void DoUpdate(float delta);

    Event<const game::ItemAsset&> OnIncomeCollected;

private:
    void AddIncome();
    void CollectIncome();
    void ShowIncomeTrigger();
    bool TryHideIncomeTrigger();
    void HideIncomeTrigger();
    void UpdateMaxInfo() const;
    double MaxIncome() const { return _currentIncomePerSecond * _data.MaxTime; }

    const PassiveIncomeData& _data;
    PassiveIncomeItemState& _state;
    double _currentIncomePerSecond = 0;
    WaitTimeLogic _showTriggerObjectLogic;
    WaitTimeLogic _addIncomeLogic;
    Subscription _playerEntered;
};

}  // namespace game
