#pragma once

#include "game/battle/buffs/HealthBuff.h"
#include "game/battle/equipment/Equipment.h"

namespace game {

class Player;

struct RobotBuffAsset : BuffAsset {
    void Describe(Fields& fields) override;

    Template<game::Armor> Armor;
    WeaponTemplates Weapons;
    Template<CustomEffect> SpawnEffect;
    game::RegenData RegenData;  ///< Its count is the number of steps that heal the whole armour; below 0, drain it.
    Template<CustomEffect> DestroyEffect;
};

/// Puts the player into a robot until its hit points, which are the player's, run out. Its record has no end time, and
/// lasts as long as the robot.
class RobotBuff : public HealthBuff<RobotBuffAsset> {
public:
    using HealthBuff::HealthBuff;

    bool IsFinished() const override;
    void Activate() override;
    void Deactivate() override;

private:
    void StartRegen();

    Ref<Player> _player;
};

}  // namespace game
