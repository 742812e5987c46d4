#include "playtest/bot/Journal.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/buildings/BuyManager.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/UnitData.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"

namespace playtest {

namespace {

const game::QuestsState& Quests() {
    return game::Facade::State().QuestsState;
}

bool IsPlayerDead() {
    return game::GameController::IsAwake() && game::GameController::Instance().Player().Data()->Health().IsDie();
}

void Print(std::string_view what) {
    fmt::print("{:7.1f} s  {}\n", engine::Time::UnscaledNow(), what);
}

}  // namespace

Journal::Journal()
    : _purchases(game::BuyManager::OnBuyBuilding().Subscribe(
          [this](const game::BuildingAsset& building) { NoteProgress("purchase " + building.Id); })),
      _completedQuests(static_cast<int>(Quests().CompletedQuests.size())),
      _miniQuestIndex(Quests().MiniQuestIndex),
      _lastProgress(engine::Time::UnscaledNow()) {
    if (Quests().CurrentQuest && Quests().CurrentQuest->IsCompleted) _lastCompleted = Quests().CurrentQuest;
}

void Journal::Update() {
    if (!std::exchange(_wasDead, IsPlayerDead()) && _wasDead) Print("death");
    while (_miniQuestIndex < Quests().MiniQuestIndex) NoteProgress(fmt::format("mini-quest {}", ++_miniQuestIndex));

    const std::shared_ptr<const game::QuestState> quest = Quests().CurrentQuest;
    if (quest && quest->IsCompleted && quest != _lastCompleted) {
        _lastCompleted = quest;
        ++_completedQuests;
        NoteProgress("quest " + quest->Id);
    }
}

double Journal::SecondsWithoutProgress() const {
    return engine::Time::UnscaledNow() - _lastProgress;
}

void Journal::NoteProgress(std::string_view what) {
    _lastProgress = engine::Time::UnscaledNow();
    Print(what);
}

}  // namespace playtest
