// The conditions that read the statistics, the inventory and the other small records of the saved tree.

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "game/conditions/ConditionData.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {
namespace {

/// Ready once a counter of the statistics has come to `_count`.
template <TypeCondition Type, double StatisticState::*Counter>
class Reached : public ConditionOfType<Type> {
public:
    // Keeps a view and not a copy, so the text must outlive the condition. The kinds below pass
    // string literals, which last for the whole run.
    explicit Reached(std::string_view what) : _what(what) {}

    void Describe(Fields& fields) override { fields.Add("_count", _count); }
    // `Counter` is a pointer to a member fixed at compile time, and `.*` binds tighter than `>=`,
    // so the chosen counter is read first and then compared. With a `_count` of 100, a counter at
    // 99 is not ready and one at 100 is.
    bool IsReady() const override { return Facade::State().StatisticState.*Counter >= _count; }
    std::string GetTextCondition() const override { return fmt::format("Reach {} {}", _count, _what); }

private:
    std::string_view _what;
    // Left at 0, the condition is ready from the start, as long as the counter is not negative.
    double _count = 0;
};

// The template arguments tie the condition's type to the counter it reads. A new kind needs both
// to match, as well as its own word for the text.
struct ReachedCoinCountConditionData : Reached<TypeCondition::ReachedCoinCount, &StatisticState::CoinsCount> {
    ReachedCoinCountConditionData() : Reached("coins") {}
};
REGISTER_KIND(ReachedCoinCountConditionData);

struct ReachedGemCountConditionData : Reached<TypeCondition::ReachedGemCount, &StatisticState::GemsCount> {
    ReachedGemCountConditionData() : Reached("gems") {}
};
REGISTER_KIND(ReachedGemCountConditionData);

struct ReachedGunShootCountConditionData
    : Reached<TypeCondition::ReachedGunShootCount, &StatisticState::GunShootCount> {
    ReachedGunShootCountConditionData() : Reached("gun shoots") {}
};
REGISTER_KIND(ReachedGunShootCountConditionData);

struct ReachedSpawnCloneByTriggerCountConditionData
    : Reached<TypeCondition::ReachedSpawnCloneByTriggerCount, &StatisticState::SpawnCloneByTriggerCount> {
    ReachedSpawnCloneByTriggerCountConditionData() : Reached("spawn clone by trigger") {}
};
REGISTER_KIND(ReachedSpawnCloneByTriggerCountConditionData);

class TotalTimeInGameConditionData : public ConditionOfType<TypeCondition::TotalTimeInGame> {
public:
    void Describe(Fields& fields) override { fields.Add("_time", _time); }
    // Compares seconds with seconds, so `_time` has to be given in seconds too: 120 stands for two
    // minutes. Reaching the exact value is enough.
    bool IsReady() const override { return Facade::State().StatisticState.TotalTimeInGameInSeconds >= _time; }
    std::string GetTextCondition() const override { return fmt::format("TotalTimeInGameInSeconds {}", _time); }

private:
    float _time = 0;
};
REGISTER_KIND(TotalTimeInGameConditionData);

class TutorialSequenceCompletedConditionData : public ConditionOfType<TypeCondition::TutorialSequenceCompleted> {
public:
    void Describe(Fields& fields) override { fields.Require("_tutorialSequenceName", _tutorialSequenceName); }
    bool IsReady() const override {
        // Bound by reference, so asking does not copy the list of names.
        const std::vector<std::string>& completed = Facade::State().TutorialState.CompletedTutorialSequenceNames;
        // Looks for the whole name, with case and spaces counting. Renaming a sequence therefore
        // leaves this unready for saves that hold the old name.
        return std::ranges::find(completed, _tutorialSequenceName) != completed.end();
    }
    std::string GetCurrentProgressText() const override {
        // Asks for readiness at the time of the call, so the text changes as soon as the name is
        // in the saved list.
        return IsReady() ? "You Complete " + _tutorialSequenceName : GetExtendedTextCondition();
    }
    std::string GetTextCondition() const override { return "Complete " + _tutorialSequenceName; }
    std::string GetExtendedTextCondition() const override { return "You Need Complete " + _tutorialSequenceName; }

private:
    std::string _tutorialSequenceName;
};
REGISTER_KIND(TutorialSequenceCompletedConditionData);

/// Ready while the player still has, or no longer has, each kind of ad.
class AdsConditionData : public ConditionOfType<TypeCondition::Ads> {
public:
    void Describe(Fields& fields) override {
        fields.Add("_hasBanner", _hasBanner);
        fields.Add("_hasInterstitial", _hasInterstitial);
    }
    bool IsReady() const override {
        const GeneralState& state = Facade::State().GeneralState;
        // One flag says "has" and the other "disabled", so they agree when they differ. With
        // `_hasBanner` true, the banner part holds while banners are not disabled; with it false,
        // it holds once they are. Both parts must hold.
        return _hasBanner != state.IsBannerAdsDisabled && _hasInterstitial != state.IsInterstitialAdsDisabled;
    }
    std::string GetTextCondition() const override { return "Ads"; }

private:
    // With both flags left false, the condition is ready only after both kinds of ad have been
    // disabled.
    bool _hasBanner = false;
    bool _hasInterstitial = false;
};
REGISTER_KIND(AdsConditionData);

/// Counts the balloons on the player's back.
class HasBalloonCountConditionData : public ConditionOfType<TypeCondition::HasBalloon> {
public:
    void Describe(Fields& fields) override { fields.Add("_count", _count); }
    // Counts the carried stack alone; balloons still flying to it are left out. The count is whole
    // while `_count` may have a fraction, so 2.5 is first met by 3 balloons.
    bool IsReady() const override { return InventoryManager::GetCurrentPlayerBalloonsCount() >= _count; }
    std::string GetTextCondition() const override { return fmt::format("Has {} balloons", _count); }

private:
    double _count = 0;
};
REGISTER_KIND(HasBalloonCountConditionData);

class HasInventoryBalloonConditionData : public ConditionOfType<TypeCondition::HasInventoryBalloon> {
public:
    void Describe(Fields& fields) override { fields.Require("_itemAsset", _itemAsset); }
    // This can do more than read: for an id the inventory has not seen, `HasEnough` first adds 0
    // of it, which raises the inventory events. The answer is then false, as 1 is more than 0.
    bool IsReady() const override { return InventoryManager::HasEnough(_itemAsset->Id, 1); }
    std::string GetTextCondition() const override { return "Has " + _itemAsset->Id + " balloon"; }

private:
    // Points to an asset that this class does not own. It is followed without a null check, which
    // is why the field is required.
    const ItemAsset* _itemAsset = nullptr;
};
REGISTER_KIND(HasInventoryBalloonConditionData);

}  // namespace
}  // namespace game
