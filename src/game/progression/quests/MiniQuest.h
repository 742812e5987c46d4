#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

struct MiniQuestData;
struct QuestState;

/// The target that is being worked on. Its progress lives in the quest's saved record.
class MiniQuest {
public:
    MiniQuest(const MiniQuestData& data, QuestState& state) : _data(data), _state(state) {}

    /// Completes it if that reaches the target. The surplus stays for the next one.
    void AddValue(double value);
    void ForceComplete();

    float GetProgress() const;

    /// "3/10".
    std::string GetProgressText() const;

    Event<> OnUpdated;
    Event<> OnCompleted;

private:
    void Complete();
    double CappedProgress() const;

    const MiniQuestData& _data;
    QuestState& _state;
};

}  // namespace game
