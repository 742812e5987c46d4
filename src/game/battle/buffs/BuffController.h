#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/framework/Singleton.h"

namespace game {

class Buff;
struct BuffAsset;
struct CloneBuffAsset;

/// Runs the buffs of the player's side, at most one for each asset. It keeps nothing between scenes: each scene's
/// controller rebuilds them from the saved records.
class BuffController : public Singleton<BuffController> {
public:
    /// Needs the player. A buff that ran out while the game was closed is activated, and ended at once.
    void Init();

    /// It does not ask `CanAddBuff`. One that is active already logs an error and changes nothing.
    void AddBuff(const BuffAsset& asset);
    void AddBuff(std::shared_ptr<Buff> buff);

    /// One that is forced keeps its record until its end time, and resumes if it is added before then.
    bool TryEndBuff(Buff& buff, bool isForce);
    void TryEndBuffs();

    /// Forces the potions and the bonus weapons to end.
    void EndAllPlayerBuffs();

    /// One of each kind at a time, but any number of different drones; and no potion or weapon for a robot.
    bool CanAddBuff(const BuffAsset& asset) const;

    bool HasBuff(const BuffAsset& asset) const;
    bool HasBuffById(std::string_view id) const;
    bool HasBuffByType(const std::type_info& assetType) const;
    bool HasPlayerBuff() const;
    bool HasRobotBuff() const;

    /// Null when none runs.
    const CloneBuffAsset* TryGetActiveCloneBuffAsset() const;

    /// The Unix second at which its saved record ends, if it has one.
    std::optional<std::int64_t> TryGetCurrentBuffReloadTime(const BuffAsset& asset) const;

    void NotifyOnBuffEnded() { OnBuffEnded.Raise(); }

    Event<> OnBuffEnded;
    Event<const BuffAsset&> OnBuffAdded;

private:
    void Update(float /*delta*/) override { TryEndBuffs(); }

    void InitBuffs();
    bool CheckNotActive(const BuffAsset& asset) const;

    template <class Test>
    const BuffAsset* FindActive(Test test) const;

    std::vector<std::shared_ptr<Buff>> _buffs;  ///< In the order in which they were added.
};

}  // namespace game
