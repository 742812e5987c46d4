#pragma once

#include "engine/scene/Component.h"
#include "game/battle/units/CloneSide.h"
#include "game/framework/PostInitManager.h"
#include "game/progression/scoreboard/MiningQuestScoreboardLogic.h"

namespace game {

struct SideStatisticMatchState;

/// A board in the world with one side's kills and deaths in this match.
class KillDieScoreboard : public Component, public IPostInit {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void OnCreate() override { PostInitManager::TryInit(this); }
    void OnDestroy() override { _miningQuestScoreboardLogic.Clear(); }

    void UpdateView() const;

    CloneSide _cloneSide = CloneSide::None;
    Ref<Label> _killText;
    Ref<Label> _dieText;
    bool _isShowMiningInfo = false;
    Ref<Label> _miningText;
    const SideStatisticMatchState* _state = nullptr;  ///< The match's, which lasts as long as the scene.
    MiningQuestScoreboardLogic _miningQuestScoreboardLogic;
};

}  // namespace game
