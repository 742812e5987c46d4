// The conditions that read how far along the chain of quests the player is.

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "game/conditions/ConditionData.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

namespace {

// Holds while the current quest is of the chosen type. It is compared afresh on each call, so it
// can stop holding when the player moves on to a quest of another type.
class QuestTypeConditionData : public ConditionOfType<TypeCondition::QuestType> {
public:
    void Describe(Fields& fields) override { fields.Add("_questType", _questType); }
    bool IsReady() const override { return QuestsController::Instance().GetCurrentQuestType() == _questType; }
    std::string GetTextCondition() const override { return fmt::format("Unlock {}", NameOf(_questType)); }

private:
    // If the content leaves this out, the condition holds only while the controller reports
    // `None`.
    QuestType _questType = QuestType::None;
};
REGISTER_KIND(QuestTypeConditionData);

/// A condition on one quest.
template <TypeCondition Type>
class QuestCondition : public ConditionOfType<Type> {
public:
    // Required, because `Id` reads through the pointer without a test for null.
    void Describe(Fields& fields) override { fields.Require("_questAsset", _questAsset); }

protected:
    // Serves both as the key for the save and as part of the condition texts, so changing a
    // quest's id changes what those texts say.
    const std::string& Id() const { return _questAsset->Id; }
    bool IsQuestCompleted() const { return Facade::State().QuestsState.IsQuestCompleted(Id()); }

    /// It holds for good once the quest is completed.
    bool HasCompletedMiniQuests(int count) const {
        const QuestState* current = Facade::State().QuestsState.CurrentQuest.get();
        // Mini-quest counts are read from the current quest alone. A quest already finished passes
        // through the first test, and one not yet reached fails both. For a count of 2, the
        // current quest fails with 1 completed and passes with 2.
        return IsQuestCompleted() || (current && current->Id == Id() && current->CompletedMiniQuestCount >= count);
    }

private:
    const QuestAsset* _questAsset = nullptr;
};

// Looks only at whether the save has the quest as completed, whatever is being played now.
class QuestCompletedConditionData : public QuestCondition<TypeCondition::QuestCompleted> {
public:
    bool IsReady() const override { return IsQuestCompleted(); }
    std::string GetTextCondition() const override { return "Complete " + Id(); }
};
REGISTER_KIND(QuestCompletedConditionData);

// Holds from the moment the given number of mini-quests is completed, even if their rewards are
// still unclaimed.
struct MiniQuestCompletedConditionData : QuestCondition<TypeCondition::MiniQuestCompleted> {
    void Describe(Fields& fields) override {
        QuestCondition::Describe(fields);
        fields.Add("MiniQuestCompleteCount", MiniQuestCompleteCount);
    }
    bool IsReady() const override { return HasCompletedMiniQuests(MiniQuestCompleteCount); }
    std::string GetTextCondition() const override {
        return fmt::format("Complete {} Mini Quest in {}", MiniQuestCompleteCount, Id());
    }

    int MiniQuestCompleteCount = 1;
};
REGISTER_KIND(MiniQuestCompletedConditionData);

struct MiniQuestStartedConditionData : QuestCondition<TypeCondition::MiniQuestStarted> {
    void Describe(Fields& fields) override {
        QuestCondition::Describe(fields);
        fields.Add("MiniQuestStartedCount", MiniQuestStartedCount);
    }
    // A mini-quest starts when the one before it is completed, so starting the third means having
    // 2 completed. The default of 1 asks for 0, which holds as soon as the quest is the current
    // one.
    bool IsReady() const override { return HasCompletedMiniQuests(MiniQuestStartedCount - 1); }
    std::string GetTextCondition() const override {
        return fmt::format("Start {} Mini Quest in {}", MiniQuestStartedCount, Id());
    }

    int MiniQuestStartedCount = 1;
};
REGISTER_KIND(MiniQuestStartedConditionData);

}  // namespace

}  // namespace game
