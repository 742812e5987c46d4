#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace game {

class CloneBuffBuilding;
class SpawnCloneBuilding;
class SpawnCloneByItemBuilding;
class SpawnCloneByTriggerBuilding;
struct CloneBuffAsset;

/// Lists the buildings that a clone buff reaches, built or not.
class CloneBuffController : public Singleton<CloneBuffController> {
public:
    void Describe(Fields& fields) override;

    /// Locks the buildings that sell clone buffs and hands this one to those that make clones. Null undoes both.
    void SetBuffAsset(const CloneBuffAsset* asset) const;

private:
    std::vector<Ref<SpawnCloneBuilding>> SpawnCloneBuildings;
    std::vector<Ref<SpawnCloneByTriggerBuilding>> SpawnCloneByTriggerBuildings;
    std::vector<Ref<game::SpawnCloneByItemBuilding>> SpawnCloneByItemBuilding;
    std::vector<Ref<CloneBuffBuilding>> CloneBuffBuildings;
};

}  // namespace game
