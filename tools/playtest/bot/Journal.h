#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"

namespace game {
struct QuestState;
}

namespace playtest {

/// Prints a line, with the unscaled seconds since the launch, at each purchase, death, mini-quest and quest.
class Journal {
public:
    Journal();

    /// Looks for what has happened since the last call.
    void Update();

    /// Those of the save, and every one since, repeats included.
    int CompletedQuests() const { return _completedQuests; }

    /// A death is no progress.
    double SecondsWithoutProgress() const;

private:
    void NoteProgress(std::string_view what);

    engine::Subscription _purchases;
    std::shared_ptr<const game::QuestState> _lastCompleted;
    int _completedQuests;
    int _miniQuestIndex;
    bool _wasDead = false;
    double _lastProgress;
};

}  // namespace playtest
