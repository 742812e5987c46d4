#pragma once

#include <memory>

#include "game/framework/Singleton.h"
#include "game/progression/quests/QuestType.h"

namespace game {

class Quest;
struct QuestAsset;
struct QuestsState;

/// Starts or resumes the map scene's quest, and finishes the match when it is complete.
class QuestsController : public Singleton<QuestsController> {
public:
    void Init();

    /// Explains a mining quest, once in each play of it.
    void PostInit();

    /// The first of the chain that is not completed, or else the last, which repeats. Null only for an empty chain.
    static const QuestAsset* GetNextAsset();

    /// Null when there is none, or the chain no longer has it.
    const QuestAsset* GetLastCompletedQuestAsset() const;

    /// Null, like `Quest`, before `Init` and once the quest is complete. The type is `None` then.
    const QuestAsset* TryGetCurrentQuestAsset() const;
    QuestType GetCurrentQuestType() const;
    bool IsBossQuestType() const { return GetCurrentQuestType() == QuestType::Boss; }
    game::Quest* Quest() const { return _quest.get(); }

    bool WasQuestCompleted = false;  ///< In this scene.

private:
    void OnDestroy() override;

    /// The asset of the saved quest if that can go on; else of the next one, for which it makes a new record.
    const QuestAsset* ResumeOrStartNext();
    void OnQuestCompleted();

    QuestsState* _state = nullptr;
    std::shared_ptr<game::Quest> _quest;
};

}  // namespace game
