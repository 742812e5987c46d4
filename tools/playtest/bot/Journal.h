#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace game {
struct QuestState;
}

namespace playtest {

/// Prints a line, with the unscaled seconds since the launch, at each purchase, unlock, death, mini-quest and quest,
/// and at each video watched out, with what it was for. An unlock is a building whose pad comes on offer, shown and
/// open to payment, where it was not before; what is on offer when the journal starts is taken as known.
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
    void NoteUnlocks();
    void NoteVideos();
    void NoteProgress(std::string_view what);

    engine::Subscription _purchases;
    std::shared_ptr<const game::QuestState> _lastCompleted;
    int _completedQuests;
    int _miniQuestIndex;
    std::map<std::string, bool, std::less<>> _onOffer;  ///< By building id.
    bool _wasDead = false;
    int _videos;
    std::string _videoFor;  ///< The place of the video on show, as the request is gone by the time it pays.
    double _lastProgress;
};

}  // namespace playtest
