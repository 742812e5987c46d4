#pragma once

#include <deque>
#include <string_view>

#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/Singleton.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

class BattlePassEndSeasonWindow;

/// Runs the seasons one after the other. A season is only ever ended when a map starts, never during a match.
class BattlePassController : public Singleton<BattlePassController> {
public:
    /// The current season, if the scene has a controller.
    static BattlePassSeason* FindCurrentSeason() { return IsAwake() ? Instance().CurrentSeason() : nullptr; }

    void Init();

    /// Null before the pass opens, while an end-of-season window is open, and after the last season.
    BattlePassSeason* CurrentSeason() const { return _currentSeason; }
    BattlePassSeason* TryGetSeason(std::string_view id);
    /// Whether points can still raise the level.
    bool CanShowAddPointsWindow() const;
    void TryGivePoints(float count);
    void TryOpenBattlePassWindow();

    Event<> OnNewSeasonStarted;

private:
    void OnActivateComplete();
    void TryStartNewSeason();
    void TryEndSeason(BattlePassSeason& season);
    bool TryEndSeasonEarlier(BattlePassSeason& season);
    void OnEndSeasonRewardClaimed(BattlePassSeason& season);

    std::deque<BattlePassSeason> _seasons;
    ConditionSubscriber _activateConditionSubscriber;
    BattlePassSeason* _currentSeason = nullptr;
    Ref<BattlePassEndSeasonWindow> _endSeasonWindow;
    Subscription _endSeasonClaim;
};

}  // namespace game
