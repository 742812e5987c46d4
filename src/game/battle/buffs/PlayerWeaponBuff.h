/*
 * Declares a timed weapon loan whose asset also supplies the icon for PlayerBuffUI.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/battle/buffs/Buff.h"

namespace game {

class Weapon;

struct PlayerWeaponBuffAsset : BuffAsset, IGetBuffUIIcon {
    void Describe(Fields& fields) override;
    const Sprite* GetBuffUIIcon() const override { return BuffUIIcon; }

    // May be empty: the buff then only shows its icon and raises its event.
    Template<Weapon> BonusWeapon;
    const Sprite* BuffUIIcon = nullptr;
};

/// Lends the player a weapon for a time.
class PlayerWeaponBuff : public BuffOf<PlayerWeaponBuffAsset> {
public:
    using BuffOf::BuffOf;

    // Raised at the end of Deactivate, after the weapon is returned.
    static Event<>& OnEnded();

    void Activate() override;
    void Deactivate() override;
};

}  // namespace game
