#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// Fades the background of a window in and out, on unscaled time.
class FadeBackgroundUI : public Component {
public:
    void Describe(Fields& fields) override;

    void StartFadeIn();

    /// At its end the image is switched off.
    void StartFadeOut();

    /// Stops where it is, and calls nothing.
    void Clear();

    Action OnFadeIn;
    Action OnFadeOut;

private:
    void Update(float delta) override;

    /// Moves the running fade on by a frame, and tells whether it has ended.
    bool Advance(float from, float to);

    Ref<Image> _image;
    float _fadeTime = 1;
    float _fromAlpha = 0;  ///< When hidden.
    float _toAlpha = 0;    ///< When shown.
    bool _isFadeIn = false;
    bool _isFadeOut = false;
    float _currentTime = 0;
};

}  // namespace game
