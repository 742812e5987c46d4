#pragma once

#include <map>
#include <vector>

#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/CloneSide.h"
#include "game/framework/Singleton.h"

namespace game {

struct EnemyViewAsset;
struct EnemyViewsAsset;

/// Gives each enemy side its colours, and an avatar of its own for the length of a match.
class EnemyViewsController : public Singleton<EnemyViewsController> {
public:
    void Describe(Fields& fields) override;

    /// A running match keeps its avatars; a saved one that no longer exists is drawn again.
    void Init();

    // Both throw for a side that has none.
    Template<Armor> GetArmor(const EnemyViewAsset& asset, CloneSide side) const;
    const Sprite* GetDefaultAvatarIcon(CloneSide side) const;

private:
    void GiveAvatar(CloneSide side, int index);

    const EnemyViewsAsset* _enemyViewsAsset = nullptr;
    const std::map<CloneSide, int> _enemySideToArmors{
        {CloneSide::Enemy1, 0}, {CloneSide::Enemy2, 1}, {CloneSide::Enemy3, 2}};
    std::map<CloneSide, const Sprite*> _enemyAvatarIcons;
    std::vector<int> _avatarIconIndexes;  ///< Those not yet given out.
};

}  // namespace game
