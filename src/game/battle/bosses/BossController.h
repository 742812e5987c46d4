#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/units/HealthBarHolder.h"
#include "game/framework/Singleton.h"

namespace game {

class UnitData;
struct BossQuestData;

/// Brings on a boss quest's stages one after another, and keeps their hit points in the quest's saved state.
class BossController : public Singleton<BossController>, public IGetCurrentHp, public IGetMaxHp {
public:
    /// Raised once for a stage, when the last of its bosses dies.
    static Event<>& OnBossDie();

    /// After a delay the current stage appears, as hurt as it was saved. In any other quest nothing does.
    void Init();

    // These three are of the whole stage.
    const std::string& BossName() const { return _bossName; }
    float CurrentHp() const override { return _currentHp; }
    float MaxHp() const override { return _maxHp; }

    /// Made on first use.
    const game::HealthBarHolder& HealthBarHolder();

    Event<float> BossUpdated;  ///< With `CurrentHp`, at every hit and every new stage.

private:
    Routine SpawnFirstStage();
    Routine ChangeStage();
    void TryCreateBoss(bool isFirst);
    std::shared_ptr<UnitData> CreateBoss(const BossQuestData& data, std::size_t index, float hp);

    void HandleBossDamaged();
    void HandleBossDied();
    void HandleBossUpdated();

    std::vector<std::shared_ptr<UnitData>> _bossDatas;  ///< By boss index; null for one that was saved dead.
    std::vector<Subscription> _bossEvents;
    std::string _bossName;
    std::optional<game::HealthBarHolder> _healthBarHolder;
    float _currentHp = 0;
    float _maxHp = 0;
};

}  // namespace game
