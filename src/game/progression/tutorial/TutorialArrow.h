#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

enum class TutorialArrowType { None, Any };
enum class TutorialArrowRange { None, Default, Long };

struct TutorialArrowData {
    void Describe(Fields& fields);

    /// How close the player must come for the arrow to leave him and hover over its target.
    float GetChangeOffsetDistance(TutorialArrowRange range) const;

    float DefaultChangeOffsetDistance = 0;
    float LongChangeOffsetDistance = 0;
    float ZRotation = 0;      ///< The view's roll, in degrees, while the target is far.
    Vec3 DefaultStartOffset;  ///< The view's local position while the target is far.
    Vec3 NearStartOffset;
};

/// Stays by the player and points at a far target. At a near one it hovers, turned as the target is.
class TutorialArrow : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<Object> playerTransform);
    void SetContent(Ref<Object> target, TutorialArrowType type, TutorialArrowRange range);
    void Clear();
    void UpdateVisibility(bool isActive);

    /// Null while it points at nothing.
    const Ref<Object>& Target() const { return _target; }

private:
    void Update(float delta) override;

    bool IsNear() const;
    void Move(float delta);
    void Rotate(float delta, bool isForce);

    Ref<Object> _view;
    float _moveSpeed = 0;
    float _rotationSpeed = 0;
    Vec3 _offsetFromPlayer;
    Vec3 _offsetFromTarget;
    TutorialArrowData _data;
    bool _isInit = false;
    Ref<Object> _playerTransform;
    Ref<Object> _target;
    TutorialArrowType _type = TutorialArrowType::None;
    TutorialArrowRange _range = TutorialArrowRange::None;
};

}  // namespace game
