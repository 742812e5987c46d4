/*
 * Runs the bot as a loop of turns, each offered to a fixed list of behaviours until one accepts
 * it. The stint is brought up to date before the behaviours are asked and the journal after one
 * has acted, and the journal in turn decides when the bot is stuck. Both public ways to play are
 * this loop with a different stopping test.
 */
#include "playtest/bot/Bot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "playtest/bot/AnswerWindows.h"
#include "playtest/bot/Buy.h"
#include "playtest/bot/BuyBuffs.h"
#include "playtest/bot/ClaimPassRewards.h"
#include "playtest/bot/ComeDownstairs.h"
#include "playtest/bot/Dodge.h"
#include "playtest/bot/Fight.h"
#include "playtest/bot/FireGun.h"
#include "playtest/bot/FollowTutorial.h"
#include "playtest/bot/GatherAtHome.h"
#include "playtest/bot/Mine.h"
#include "playtest/bot/PickUpDrops.h"
#include "playtest/bot/Retreat.h"
#include "playtest/bot/Supply.h"
#include "playtest/bot/WatchForBuffs.h"

namespace playtest {

namespace {

// Seconds, as the error message prints them.
constexpr double LongestStall = 600;

}  // namespace

// The order is the priority, since every turn starts again from the top. AnswerWindows has to stay
// first: it takes the turn whenever the player cannot be steered, and those after it rely on that.
// Buy and BuyBuffs keep a reference to the stint, which is declared before the list and so
// outlives them.
Bot::Bot(Phone& phone, bool watchesVideos) : _hands(phone) {
    _behaviours.push_back(std::make_unique<AnswerWindows>(watchesVideos));
    _behaviours.push_back(std::make_unique<Dodge>());
    _behaviours.push_back(std::make_unique<Retreat>(_recovery));
    _behaviours.push_back(std::make_unique<WatchForBuffs>(watchesVideos, _recovery));
    _behaviours.push_back(std::make_unique<ClaimPassRewards>());
    _behaviours.push_back(std::make_unique<Buy>(_stint, watchesVideos));
    _behaviours.push_back(std::make_unique<BuyBuffs>(_stint));
    _behaviours.push_back(std::make_unique<FollowTutorial>());
    _behaviours.push_back(std::make_unique<FeedTurret>(_stint));
    _behaviours.push_back(std::make_unique<CarryBalloons>(_stint));
    _behaviours.push_back(std::make_unique<FireGun>());
    _behaviours.push_back(std::make_unique<PickUpDrops>());
    _behaviours.push_back(std::make_unique<GatherAtHome>(_stint));
    _behaviours.push_back(std::make_unique<ComeDownstairs>());
    _behaviours.push_back(std::make_unique<HealAtHome>(_recovery));
    _behaviours.push_back(std::make_unique<Mine>());
    _behaviours.push_back(std::make_unique<Fight>());
}

void Bot::PlayFor(double seconds) {
    // The end is fixed once, when the lambda is made: 30 seconds asked for at 100 stop at 130. The
    // test runs only between turns, so the last one may run past it.
    PlayUntil([end = engine::Time::UnscaledNow() + seconds] { return engine::Time::UnscaledNow() >= end; });
}

void Bot::PlayUntilQuests(int count) {
    // Compares with the journal's own figure, not with a count begun at this call, so if that is
    // already reached no turn is played.
    PlayUntil([&] { return _journal.CompletedQuests() >= count; });
}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
        if (_journal.SecondsWithoutProgress() > LongestStall) {
            throw std::runtime_error(fmt::format("the bot has made no progress for {} s", LongestStall));
        }
        // Has to come before the behaviours, as some of them ask the stint whether the player may
        // go home.
        _stint.Update();
        for (const std::unique_ptr<Behaviour>& behaviour : _behaviours) {
            // A behaviour that answers false has run no frame, so the next one decides on the same
            // moment of the game.
            if (behaviour->TryAct(_hands)) break;
        }
        _journal.Update();
    }
    _hands.LetGo();
}

}  // namespace playtest
