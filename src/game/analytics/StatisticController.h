#pragma once

#include <cstddef>
#include <string>

#include "game/framework/Singleton.h"

namespace game {

struct BuffAsset;
struct StatisticState;

/// Counts what the player does over the whole install, mirrors it in the analytics' user properties, and gives the
/// game its tick once a second. It lives for the launch, and needs the inventory loaded.
class StatisticController : public Singleton<StatisticController> {
public:
    static constexpr PrefabAttribute Prefab{"StatisticController"};

    /// Raised each second of scaled time, after the conditions' update.
    Event<> EveryOneSecond;

    void MakeGunShoot();
    void SpawnCloneByTrigger();
    void AddBuff(const BuffAsset& buffAsset);

    /// Each call counts as a launch.
    void SetAllProperties();
    void SetPlayerSideKillsProperty();
    void SetPlayerSideDeathsProperty();
    void SetRewardedViewedProperty();
    void SetInterstitialViewedProperty();
    void SetLastMiniQuestProperty();
    void SetLastMiniQuestStartedProperty();

    /// These two give a mini-quest's name, or "Nothing".
    std::string GetLastMiniQuestCompleted() const;
    std::string GetLastMiniQuestStarted() const;

    /// Ticks once at most; what is left over counts toward the next call.
    void UpdateEveryOneSecond(float delta);

private:
    void OnCreate() override;
    void Update(float delta) override;

    bool HasReachedNextFunnelStep() const;
    void OnInventoryChanged(const std::string& itemId, double delta);

    StatisticState* _statisticState = nullptr;
    std::size_t _lastSendTimeIndex = 0;  ///< The last step of the time funnel that was reached.
    float _currentOneSecond = 0;
};

}  // namespace game
