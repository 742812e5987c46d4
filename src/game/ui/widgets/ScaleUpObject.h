#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/scene/CustomEffectData.h"
#include "game/ui/widgets/ScaleUpObjectData.h"

namespace engine {
class Tween;
}  // namespace engine

namespace game {

enum class ScaleUpObjectType { Custom, ButtonClick };

/// Pops its object in and out, on unscaled time. Every operation first cancels the object's tweens.
class ScaleUpObject : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its own figures, or for a button click those of the settings.
    const ScaleUpObjectData& Data() const;

    /// These two start from the present scale.
    void ScaleUp();
    void ScaleDown();

    void ForceScaleUp();
    void ForceScaleDown();

    /// One pulse, from the small scale and back to it.
    void ScaleUpAndDown();
    void ClearScaleUpAndDown() { JumpTo(Data().FromScaleUp); }

private:
    Tween GlideTo(Vec3 scale);
    void JumpTo(Vec3 scale);
    void SetHideObjectsActive(bool isActive);

    ScaleUpObjectType _type = ScaleUpObjectType::Custom;
    ScaleUpObjectData _data{.TimeScaleUp = 1};
    bool _isHide = false;  ///< Whether `_hideObjects` are off while it is scaled down.
    std::vector<Ref<Object>> _hideObjects;
    CustomEffectData _scaleUpEffectData;  ///< Shown when `ScaleUp` ends.
};

}  // namespace game
