#pragma once

#include "game/framework/WaitTimeLogic.h"
#include "game/ui/hud/HealthBar.h"

namespace game {

class UIScaler;

/// A bar that is hidden until its unit is hit.
class EnemyHealthBar : public HealthBar {
public:
    void Describe(Fields& fields) override;

    void Init(Object* followPoint, bool hideWithoutDamage, bool isWorldCanvas) override;

    /// A further hit does not put off the hiding that an earlier one has started.
    void OnDamage(bool hasHp);

protected:
    void OnAfterFrame(float delta) override;

private:
    float _hideWithoutDamageTime = 10;  ///< Scaled seconds.
    Ref<UIScaler> _uiScaler;

    WaitTimeLogic _hideLogic;
};

}  // namespace game
