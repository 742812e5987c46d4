#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/economy/pickups/MovingParabolaLogic.h"

namespace game {

/// A piece of the interface that can fly off in an arc, on unscaled time, and be put back.
class MoveParabolaItemUI : public Component {
public:
    /// Where it is now is where `Clear` puts it. Comes before everything else.
    void Init();

    /// `toPoint` is an anchored position.
    void ShowMove(Vec3 toPoint, float height, float time);
    void Clear();

    engine::RectTransform& RectTransform();

private:
    void Update(float delta) override;

    std::optional<MovingParabolaLogic> _movingParabolaLogic;
    bool _startMoving = false;
    Vec3 _startPosition;
    Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
