#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Kind.h"
#include "game/framework/Prelude.h"

namespace game {

enum class TypeCondition {
    None = 0,
    Dummy = 1,
    TestLockBuildingPlace = 2,
    TestShowBuildingPlace = 3,
    BuildingWasBuilt = 4,
    ReachedCoinCount = 5,
    UnlockCapsule = 6,
    QuestType = 7,
    ReachedGemCount = 8,
    ReachedGunShootCount = 9,
    ReachedSpawnCloneByTriggerCount = 10,
    ReachedBuyBuffCount = 11,
    TutorialSequenceCompleted = 12,
    Failed = 13,
    QuestCompleted = 14,
    Or = 15,
    MiniQuestCompleted = 16,
    And = 17,
    TotalTimeInGame = 18,
    Ads = 19,
    BaseLevel = 21,
    HasBalloon = 22,
    HasInventoryBalloon = 23,
    MiniQuestStarted = 24,
};

/// A test that content puts in front of whatever unlocks over time. Its texts are for designers and logs.
class ConditionData : public Described {
public:
    virtual game::TypeCondition TypeCondition() const = 0;
    virtual bool IsReady() const = 0;
    virtual int GetCurrentProgress() const { return IsReady() ? 1 : 0; }
    virtual std::string GetCurrentProgressText() const { return std::to_string(GetCurrentProgress()); }
    virtual std::string GetTextCondition() const = 0;
    virtual std::string GetExtendedTextCondition() const { return GetTextCondition(); }
};

/// Base of the kind of condition that reports `Type`.
template <TypeCondition Type>
class ConditionOfType : public ConditionData {
public:
    game::TypeCondition TypeCondition() const final { return Type; }
};

/// A field that holds a condition of any kind, or none, which counts as met.
using Condition = std::shared_ptr<ConditionData>;
using Conditions = std::vector<Condition>;

class ConditionExtensions {
public:
    /// Stops at the first that is not ready. An empty list is complete.
    static bool IsAllCompleted(const Conditions& conditions);
    static bool IsSafeReady(const Condition& conditionData) { return !conditionData || conditionData->IsReady(); }
};

}  // namespace game
