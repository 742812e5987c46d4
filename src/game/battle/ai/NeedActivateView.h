#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Decoration that comes to life when it is created or, with `_isNeedActivate`, when its owner says so.
class NeedActivateView : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init() = 0;

private:
    void OnCreate() override;

    bool _isNeedActivate = false;
};

}  // namespace game
