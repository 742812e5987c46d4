/*
 * Turns boss events into quest progress. Each death moves the saved BossCount on and adds one to
 * the mini-quest, while each change of hit points is saved for GetMiniQuestShare to read.
 */
#include "game/progression/quests/BossQuest.h"

#include "engine/core/Log.h"
#include "game/battle/bosses/BossController.h"
#include "game/progression/quests/BossQuestAsset.h"
#include "game/progression/quests/QuestsState.h"

namespace game {

BossQuest::BossQuest(const BossQuestAsset& asset, std::shared_ptr<QuestState> state)
    : Quest(asset, std::move(state)), _bossAsset(asset) {}

const BossQuestStageData* BossQuest::TryGetCurrentBossData() const {
    // The count of beaten stages doubles as a zero-based index: after 2 kills it picks the third
    // stage.
    return _bossAsset.FindStage(State().BossCount);
}

void BossQuest::Prepare() {
    Quest::Prepare();
    // A finished quest takes no subscriptions, so later bosses leave its record alone.
    if (IsAllMiniQuestsComplete()) return;
    _stageKilled = BossController::OnBossDie().Subscribe([this] {
        ++State().BossCount;
        _miniQuestsLogic.AddValue(1);
        OnUpdated().Raise();
    });
    _hpUpdated = BossController::Instance().BossUpdated.Subscribe([this](float total) {
        // Saved before the call below, so that whatever reacts to it reads the new hit points.
        // Adding 0 counts no kill.
        State().BossHp = total;
        _miniQuestsLogic.AddValue(0);
    });
}

std::string BossQuest::GetMiniQuestProgressText() const {
    return "Kill Boss\n" + _miniQuestsLogic.GetProgressText();
}

void BossQuest::Clear() {
    Quest::Clear();
    _stageKilled = {};
    _hpUpdated = {};
}

float BossQuest::GetMiniQuestShare(int index) const {
    const BossQuestStageData* stage = _bossAsset.FindStage(index);
    if (!stage) {
        Log::Error("Not found boss with index = {}", index);
        return 0;
    }
    // A stage that has yet to appear has no hit points either, and must not look beaten.
    const float hp = State().BossHp;
    // With 200 at most and 50 left, the share is 150 / 200 = 0.75.
    return hp > 0 ? (stage->MaxHp() - hp) / stage->MaxHp() : 0;
}

}  // namespace game
