#pragma once

#include "engine/input/Screen.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// Keeps its rectangle, whose parent covers the screen, clear of notches and system bars.
class SafeArea : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update(float /*delta*/) override { Refresh(); }
    void Refresh();
    void Apply(Rect area);

    Ref<RectTransform> Panel;
    Rect LastSafeArea;
    IVec2 LastScreenSize{0};
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
};

}  // namespace game
