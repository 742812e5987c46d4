/*
 * Settles at Init which avatar each enemy side has, then answers lookups of armour and avatar by
 * side. Init walks the enemy sides in the match record, so the record must hold them by then. Each
 * choice is written back there, which lets a later Init restore it while the match runs.
 */
#include "game/battle/enemies/EnemyViewsController.h"

#include <numeric>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/battle/enemies/EnemyViewAsset.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"

namespace game {

REGISTER_KIND(EnemyViewsController);

namespace {

template <class T>
T OfSide(const std::map<CloneSide, T>& values, CloneSide side) {
    const auto found = values.find(side);
    if (found == values.end()) throw std::out_of_range("side");
    return found->second;
}

}  // namespace

void EnemyViewsController::Describe(Fields& fields) {
    fields.Require("_enemyViewsAsset", _enemyViewsAsset);
}

void EnemyViewsController::Init() {
    const int count = static_cast<int>(_enemyViewsAsset->AvatarIcons.size());
    _avatarIconIndexes.resize(count);
    std::iota(_avatarIconIndexes.begin(), _avatarIconIndexes.end(), 0);

    MatchState& match = Facade::State().MatchState;
    const bool keepsAvatars = TimeManager::HasMatch() && match.ValidateForEnemyViews();
    // Saved avatars are claimed first and the rest drawn afterwards, so a draw cannot take one
    // that another side keeps. With 4 icons and saved indexes 1, 7 and 2, the sides with 1 and 2
    // keep theirs, and the one with 7 draws from 0 and 3.
    std::vector<CloneSide> faceless;
    for (const auto& [side, enemy] : match.EnemyMatchStates) {
        if (!_enemySideToArmors.contains(side)) continue;
        if (keepsAvatars && enemy.AvatarIconIndex < count) {
            GiveAvatar(side, enemy.AvatarIconIndex);
        } else {
            faceless.push_back(side);
        }
    }
    for (const CloneSide side : faceless) {
        // The pick is null once the icons have run out, and that side is left without an avatar.
        if (const int* index = Helper::Random(_avatarIconIndexes)) GiveAvatar(side, *index);
    }
}

// `index` is taken by value because Init passes an element of the same list that is erased from
// here.
void EnemyViewsController::GiveAvatar(CloneSide side, int index) {
    std::erase(_avatarIconIndexes, index);
    Facade::State().MatchState.EnemyMatchStates[side].AvatarIconIndex = index;
    _enemyAvatarIcons[side] = _enemyViewsAsset->AvatarIcons.at(index);
}

Template<Armor> EnemyViewsController::GetArmor(const EnemyViewAsset& asset, CloneSide side) const {
    return asset.Views.at(OfSide(_enemySideToArmors, side));
}

const Sprite* EnemyViewsController::GetDefaultAvatarIcon(CloneSide side) const {
    return OfSide(_enemyAvatarIcons, side);
}

}  // namespace game
