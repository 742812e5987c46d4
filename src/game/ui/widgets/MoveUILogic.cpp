/*
 * Moves one object upward by a tween that belongs to another. Init must come before either
 * StartMove, since both use the stored references.
 */
#include "game/ui/widgets/MoveUILogic.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

namespace game {

void MoveUILogic::Init(const MoveUILogicData& data, Object& moveTransform, Object& moveObject) {
    _data = data;
    _moveTransform = moveTransform;
    _moveObject = moveObject;
    _startPosition = moveTransform.Position();
}

void MoveUILogic::StartMove(Vec3 position) {
    _startPosition = position;
    _moveTransform->SetPosition(position);
    StartMove();
}

void MoveUILogic::StartMove() {
    Clear();
    const Object* holder = _moveTransform->Parent();
    // A distance of 220 under a parent scaled by 0.5 becomes a rise of 110 in world space.
    const float distance = _data.Distance * (holder ? holder->WorldScale().y : 1);
    // Captures copies rather than this object, and tests the reference since the moved object may
    // go before the tween ends.
    const auto place = [moved = _moveTransform, start = _startPosition](float rise) {
        if (moved) moved->SetPosition(start + Axis::Up * rise);
    };
    Tween::Value(*_moveObject, 0, distance, _data.LifeTime, place).Eased(_data.MoveCurve).Unscaled();
}

void MoveUILogic::Clear() {
    if (_moveObject) Tween::CancelAll(*_moveObject);
}

}  // namespace game
