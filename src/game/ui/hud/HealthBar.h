#pragma once

#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

/// A bar that follows a point of a unit.
class HealthBar : public ProgressBarUI {
public:
    /// Without a point it stays where it is. A bar on a world canvas takes the point's position as it is.
    virtual void Init(Object* followPoint, bool hideWithoutDamage, bool isWorldCanvas);

protected:
    virtual void OnAfterFrame(float delta);

    bool HideWithoutDamage() const { return _hideWithoutDamage; }

private:
    void LateUpdate(float delta) override { OnAfterFrame(delta); }

    Ref<Object> _followPoint;
    bool _hideWithoutDamage = false;
    bool _isWorldCanvas = false;
};

}  // namespace game
