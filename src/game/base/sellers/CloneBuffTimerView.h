#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

struct CloneBuffAsset;

/// Shows how long the running clone buff has left.
class CloneBuffTimerView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update(float delta) override;

    void FindCloneBuff();

    Ref<Object> _timerGO;  ///< Not this component's own object, which must stay on.
    Ref<Label> _timeText;
    const CloneBuffAsset* _cloneBuffAsset = nullptr;
};

}  // namespace game
