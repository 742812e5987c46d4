#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ProgressBarUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Something of nothing fills the bar, and nothing of nothing empties it.
    void SetValue(float current, float max);
    void SetFillColor(Colour colour);

    void Show() { Owner().SetActive(true); }
    void Hide();

    Ref<Image> FillImage;  ///< May be missing.

protected:
    virtual void OnHide() {}
    /// `value` is from 0 to 1.
    virtual void UpdateFillImage(float value);
    virtual void OnValueUpdated(float /*current*/, float /*max*/) {}
};

}  // namespace game
