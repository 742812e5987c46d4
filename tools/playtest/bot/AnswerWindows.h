#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Deals with whatever covers the screen, or waits for it to go. The behaviours after it can count on a player to
/// steer.
class AnswerWindows : public Behaviour {
public:
    explicit AnswerWindows(bool watchesVideos) : _watchesVideos(watchesVideos) {}

    bool TryAct(Hands& hands) override;

private:
    bool _watchesVideos;
};

}  // namespace playtest
