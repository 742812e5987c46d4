#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

struct QuestState;

/// Keeps a text at what the running mining quest has gained. In any other quest it leaves the text alone.
class MiningQuestScoreboardLogic {
public:
    void Init(bool isShow, Ref<Label> text);
    bool IsActive() const { return _isShow && _miningQuestState; }
    void UpdateView() const;
    void Clear() { _updates = {}; }

private:
    Ref<Label> _text;
    std::shared_ptr<const QuestState> _miningQuestState;  ///< Outlives the quest, which is dropped when it is complete.
    bool _isShow = false;
    Subscription _updates;
};

}  // namespace game
