#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// Covers the screen for a scene switch, and uncovers it when any scene but the loading scene has arrived.
class UIFade : public Component {
public:
    static constexpr std::string_view FadeCanvasPath = "FadeCanvas";

    /// Made on first use, for the rest of the launch. Null, with a logged error, when its template is missing.
    static UIFade* Instance();

    void Describe(Fields& fields) override;

    /// Both run on unscaled time, so that a pause cannot hold up a switch.
    void StartFadeIn();
    void StartFadeOut() { StartRoutine(FadeOut()); }

    Event<> OnFadeIn;
    Event<> OnFadeOut;

private:
    void OnCreate() override;

    Routine FadeIn();
    Routine FadeOut();

    Ref<Image> _image;
    float _fadeTime = 1;
};

}  // namespace game
