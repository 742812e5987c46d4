/*
 * Reads the armour and avatar lists for the enemy sides, and puts both through one shared check of
 * content and length.
 */
#include "game/battle/enemies/EnemyViewAsset.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/equipment/Armor.h"

namespace game {

REGISTER_KIND(EnemyViewAsset);
REGISTER_KIND(EnemyViewsAsset);

namespace {

template <class T>
void DescribeListForSides(Fields& fields, std::string_view name, std::vector<T>& list) {
    constexpr std::size_t EnemySideCount = 3;
    fields.Add(name, list);
    fields.CheckFilled(name, list);
    // Armours are picked by an index from 0 to 2 and avatars are drawn without repeats, so both
    // need three entries; more are allowed.
    fields.Check(name, list.size() >= EnemySideCount, "needs one for each of the three enemy sides");
}

}  // namespace

void EnemyViewAsset::Describe(Fields& fields) {
    DescribeListForSides(fields, "Views", Views);
}

void EnemyViewsAsset::Describe(Fields& fields) {
    DescribeListForSides(fields, "AvatarIcons", AvatarIcons);
}

}  // namespace game
