// How the enemy sides look.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/battle/equipment/Equipment.h"

namespace game {

/// One armour in the colours of each enemy side, the first side's first.
struct EnemyViewAsset : Asset {
    void Describe(Fields& fields) override;

    std::vector<Template<Armor>> Views;
};

/// The faces that the sides draw from.
struct EnemyViewsAsset : Asset {
    void Describe(Fields& fields) override;

    std::vector<const Sprite*> AvatarIcons;
};

}  // namespace game
