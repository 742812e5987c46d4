#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/battle/damage/DamageRule.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class Mine;

struct MineData {
    void Describe(Fields& fields);

    game::DamageInRadiusData DamageInRadiusData;
    float ActivateTime = 1;  ///< Seconds for which it lies harmless.
};

/// Shared by a mine and its event, as either may outlive the other.
struct MineInfo {
    bool IsActivated = false;
    bool IsUsed = false;  ///< It has exploded, or is gone.
    Ref<game::Mine> Mine;
};

/// Explodes once. This plain kind does so as soon as it is armed.
class Mine : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const MineData& data, std::shared_ptr<MineInfo> info);

    /// `isForce` overrides whatever a kind waits for, but a mine that is not yet armed never explodes.
    virtual void TryUse(bool isForce);

    const MineData& Data() const { return _data; }

protected:
    virtual void OnInit() {}
    void Update(float delta) override;
    virtual void OnActivated() {}

    bool IsActivated() const { return _info && _info->IsActivated; }

private:
    void OnDestroy() override;

    CustomEffectData _damageEffectData;

    MineData _data;
    WaitTimeLogic _activateTimeLogic;
    std::optional<AllDamageUnitsInRadiusRule> _damageRule;
    std::shared_ptr<MineInfo> _info;
};

}  // namespace game
