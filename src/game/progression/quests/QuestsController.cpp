/*
 * Chooses the quest that the scene plays, runs it, and hands it to the finish of the match when it
 * ends. `Init` gets an asset from the saved progress and builds the quest on the saved record
 * itself, so the two share one state. The quest's completion event leads to `OnQuestCompleted`,
 * which updates the chain and gives the quest away. The queries about the current quest therefore
 * have to cope with a null `_quest`.
 */
#include "game/progression/quests/QuestsController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/enemies/FinishMatchController.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/progression/quests/MiniQuestsProgressUI.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestUI.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(QuestsController);

void QuestsController::Init() {
    _state = &Facade::State().QuestsState;
    const QuestAsset* asset = ResumeOrStartNext();
    if (!asset) {
        Log::Error("QuestsController: the chain of quests is empty");
        return;
    }
    _quest = CloneFactory::CreateQuest(asset, _state->CurrentQuest);
    // Subscribed before `Prepare` and `Start`, so that a completion raised while the quest starts
    // is still heard.
    Listen(_quest->OnCompleted(), [this] { OnQuestCompleted(); });
    _quest->Prepare();
    GameController::Instance().QuestUI().SetContent(_quest);
    _quest->Start();
}

// A completed record is settled by giving its uncollected rewards, and then the next quest is
// taken. An unfinished record whose asset is no longer in the chain is replaced with no rewards
// given.
const QuestAsset* QuestsController::ResumeOrStartNext() {
    if (QuestState* saved = _state->CurrentQuest.get()) {
        if (!saved->IsCompleted) {
            if (const QuestAsset* resumed = Facade::GeneralQuestsAsset().Find(saved->Id)) return resumed;
        } else if (const QuestAsset* ended = GetLastCompletedQuestAsset()) {
            RewardExtensions::GiveAllNotCollectedQuestRewards(*saved, ended->MiniQuestDatas);
        }
    }
    const QuestAsset* next = GetNextAsset();
    if (next) {
        // Replacing the record also keeps the rewards given above from being given again at the
        // next start.
        _state->CurrentQuest = std::make_shared<QuestState>();
        _state->CurrentQuest->Id = next->Id;
    }
    return next;
}

void QuestsController::PostInit() {
    // With no quest the type is `None`, so the first test returns before `_quest` is dereferenced.
    if (GetCurrentQuestType() != QuestType::Mining || _quest->State().WasShowTutorialWindow) return;
    UIFactory::Instance().CreateMiningQuestTutorialWindow();
    _quest->State().WasShowTutorialWindow = true;
}

// `next` is set before the test, so with A, B and C in the chain and A completed the loop stops at
// B; with all three completed it runs out and leaves C.
const QuestAsset* QuestsController::GetNextAsset() {
    const QuestAsset* next = nullptr;
    for (const QuestAsset* asset : Facade::GeneralQuestsAsset().QuestAssets) {
        if (!asset) continue;
        next = asset;
        if (!Facade::State().QuestsState.IsQuestCompleted(asset->Id)) break;
    }
    return next;
}

const QuestAsset* QuestsController::GetLastCompletedQuestAsset() const {
    const std::vector<std::string>& completed = Facade::State().QuestsState.CompletedQuests;
    return completed.empty() ? nullptr : Facade::GeneralQuestsAsset().Find(completed.back());
}

const QuestAsset* QuestsController::TryGetCurrentQuestAsset() const {
    return _quest ? &_quest->Asset() : nullptr;
}

QuestType QuestsController::GetCurrentQuestType() const {
    return _quest ? _quest->Asset().QuestType() : QuestType::None;
}

void QuestsController::OnQuestCompleted() {
    WasQuestCompleted = true;
    const std::string& id = _quest->Asset().Id;
    // Read before the id is added, because afterwards a first completion would look like a repeat.
    const bool wasCompleted = _state->IsQuestCompleted(id);
    if (!wasCompleted) _state->CompletedQuests.push_back(id);
    ProxyAnalytics::SendQuestCompleted(id, wasCompleted);
    ConditionManager::UpdateCondition();

    QuestUI& questUI = GameController::Instance().QuestUI();
    FinishMatchController::Instance().StartFinishMatch(_quest, questUI, questUI.MiniQuestsProgressUI());
    // The quest may still be inside the call that raised its completion, and dropping the last
    // reference here would destroy it under that call. The member is null at once, while the
    // object lives on to the end of the frame.
    World::Current().KeepUntilFrameEnd(std::exchange(_quest, nullptr));
}

void QuestsController::OnDestroy() {
    // Concerns a quest cut off by the end of the scene; a completed one has already left `_quest`.
    if (_quest) _quest->Clear();
}

}  // namespace game
