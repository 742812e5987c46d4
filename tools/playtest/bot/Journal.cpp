/*
 * Reports what the player achieves and keeps the time of the last progress. Purchases come in
 * through an event, and the rest is found by Update, which compares the game's state with what it
 * saw before. NoteProgress prints and restarts the clock, while a bare Print, as for a death, a
 * gift or a video, leaves it running. The constructor takes the first picture of the save, so that
 * old quests and videos are not reported again.
 */
#include "playtest/bot/Journal.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsData.h"
#include "game/analytics/StatisticState.h"
#include "game/base/buildings/AbstractBuilding.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/buildings/BuildingsState.h"
#include "game/base/buildings/BuyManager.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/UnitData.h"
#include "game/save/GameState.h"
#include "game/save/GameStateManager.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"

namespace playtest {

namespace {

const game::QuestsState& Quests() {
    return game::Facade::State().QuestsState;
}

bool IsPlayerDead() {
    // The controller is asked for its player only once it is awake.
    return game::GameController::IsAwake() && game::GameController::Instance().Player().Data()->Health().IsDie();
}

/// Whether the player paid for the building on its pad, rather than having it given by a reward or a condition, which
/// leaves the price unpaid, or having it free.
bool WasPaidFor(const game::BuildingAsset& building) {
    const auto state = game::GameStateManager::TryGetBuildingState(building.Id, building.SaveBuildingType);
    // With a price of 100, a remainder of 40 means that it was given, and 0 that it was paid for.
    // A free building also has nothing left to pay, so the price is tested too.
    return building.Cost.Count > 0 && state && state->BuildingPlaceState.LeftBuildCount <= 0;
}

/// Whether its pad shows and takes payment, whether or not it has been bought since.
bool IsOnOffer(const game::BuildingAsset& building) {
    return std::ranges::all_of(building.ShowPlaceConditions, game::ConditionExtensions::IsSafeReady) &&
           game::ConditionExtensions::IsSafeReady(building.LockPlaceCondition) && !building.IsHideAll();
}

void Print(std::string_view what) {
    fmt::print("{:7.1f} s  {}\n", engine::Time::UnscaledNow(), what);
}

}  // namespace

// The handler holds a pointer to this journal, which must therefore stay where it is while
// subscribed.
Journal::Journal()
    : _purchases(game::BuyManager::OnBuyBuilding().Subscribe([this](const game::BuildingAsset& building) {
          if (WasPaidFor(building)) {
              NoteProgress("purchase " + building.Id);
          } else {
              Print("given " + building.Id);
          }
      })),
      _completedQuests(static_cast<int>(Quests().CompletedQuests.size())),
      _miniQuestIndex(Quests().MiniQuestIndex),
      _videos(game::Facade::State().StatisticState.RewardedAdsCounter),
      _lastProgress(engine::Time::UnscaledNow()) {
    // A quest that the save already holds as completed is neither printed nor counted by the first
    // update.
    if (Quests().CurrentQuest && Quests().CurrentQuest->IsCompleted) _lastCompleted = Quests().CurrentQuest;
}

void Journal::Update() {
    // The exchange stores the new state before the right-hand side reads it. So this compares
    // before with now, and a death prints once, however long the player stays dead.
    if (!std::exchange(_wasDead, IsPlayerDead()) && _wasDead) Print("death");
    NoteUnlocks();
    NoteVideos();
    while (_miniQuestIndex < Quests().MiniQuestIndex) NoteProgress(fmt::format("mini-quest {}", ++_miniQuestIndex));

    const std::shared_ptr<const game::QuestState> quest = Quests().CurrentQuest;
    // Quests are compared by object, not by id, so a repeat that comes as a new object counts
    // again. Holding the last one also keeps its address from being reused.
    if (quest && quest->IsCompleted && quest != _lastCompleted) {
        _lastCompleted = quest;
        ++_completedQuests;
        NoteProgress("quest " + quest->Id);
    }
}

void Journal::NoteUnlocks() {
    if (!game::GameController::IsAwake()) return;
    for (const game::AbstractBuilding* building :
         engine::World::Current().FindAll<game::AbstractBuilding>(engine::Include::Inactive)) {
        const game::BuildingAsset& asset = building->Asset();
        const bool isOnOffer = IsOnOffer(asset);
        // At first sight this stores the present state, and nothing is reported. Later it only
        // finds the entry, which still has the state of the last look.
        const auto [known, isFirstSight] = _onOffer.try_emplace(asset.Id, isOnOffer);
        if (!isFirstSight && isOnOffer && !known->second) NoteProgress("unlock " + asset.Id);
        // Stored even when it turns false, so a pad that goes off offer and comes back is reported
        // again.
        known->second = isOnOffer;
    }
}

// A video is no progress: it is what pays that counts.
void Journal::NoteVideos() {
    if (const auto request = game::AdsController::GetAdsData(); request && !request->Place.empty())
        _videoFor = request->Place;
    // If the counter went from 3 to 5 since the last look, two lines are printed, both with the
    // latest place.
    for (; _videos < game::Facade::State().StatisticState.RewardedAdsCounter; ++_videos) Print("video " + _videoFor);
}

double Journal::SecondsWithoutProgress() const {
    return engine::Time::UnscaledNow() - _lastProgress;
}

void Journal::NoteProgress(std::string_view what) {
    _lastProgress = engine::Time::UnscaledNow();
    Print(what);
}

}  // namespace playtest
