#pragma once

#include <string>

#include "game/battle/events/Mine.h"

namespace game {

class ScaleUpObject;

/// A mine that counts down once it is armed, and then explodes whoever stands there.
class TimedMine : public Mine {
public:
    void Describe(Fields& fields) override;
    void TryUse(bool isForce) override;

private:
    void OnInit() override;
    void Update(float delta) override;
    void OnActivated() override { _lifeTimeLogic.Start(_lifeTime); }

    void SetRipple(bool isRipple);
    void Display(int seconds);

    float _lifeTime = 10;
    float _rippleLeftTime = 3;  ///< It throbs for this many last seconds.
    Ref<Label> _leftTimeText;
    Ref<ScaleUpObject> _scaleUpLeftTimeText;
    Ref<Animator> _animator;
    std::string _rippleBoolAnimationParametrName;

    bool _isStartRipple = false;
    int _displayTime = 0;
    WaitTimeLogic _lifeTimeLogic;
};

}  // namespace game
