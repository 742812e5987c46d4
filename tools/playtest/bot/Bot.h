#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Journal.h"
#include "playtest/bot/Retreat.h"
#include "playtest/bot/Stint.h"

namespace playtest {

/// Plays as a sensible person would: in each moment, the first of its behaviours that has something to do does it.
/// Playing throws after ten minutes without progress.
class Bot {
public:
    Bot(Phone& phone, bool watchesVideos);

    void PlayFor(double seconds);

    /// Stops as soon as that many are complete, with the finish window still to come.
    void PlayUntilQuests(int count);

private:
    void PlayUntil(const std::function<bool()>& isDone);

    Hands _hands;
    Journal _journal;
    Recovery _recovery;
    Stint _stint;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;  ///< The most pressing first.
};

}  // namespace playtest
