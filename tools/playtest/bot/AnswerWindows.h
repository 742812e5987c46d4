#pragma once

#include "playtest/bot/Behaviour.h"

namespace playtest {

/// Deals with whatever covers the screen, or waits for it to go. The behaviours after it can count on a player to
/// steer. Allowed videos, it watches one to multiply a reward only where that pays: where the coins that it adds let
/// the player build something now that the plain reward would leave out of reach.
class AnswerWindows : public Behaviour {
public:
    explicit AnswerWindows(bool watchesVideos) : _watchesVideos(watchesVideos) {}

    bool TryAct(Hands& hands) override;

private:
    bool _watchesVideos;
};

}  // namespace playtest
