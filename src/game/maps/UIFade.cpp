#include "game/maps/UIFade.h"

#include "engine/core/Launch.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/maps/MapAssetManager.h"

namespace game {

REGISTER_KIND(UIFade);

UIFade* UIFade::Instance() {
    Ref<UIFade>& instance = PerLaunch<Ref<UIFade>>();
    if (instance) return instance.Get();
    if (const auto fadeCanvas = MapAssetManager::LoadResource<UIFade>(FadeCanvasPath)) {
        instance = fadeCanvas.Instantiate();
        instance->Owner().SurviveSceneLoads();
    }
    return instance.Get();
}

void UIFade::Describe(Fields& fields) {
    fields.Require("_image", _image);
    fields.Add("_fadeTime", _fadeTime);
}

void UIFade::OnCreate() {
    Listen(World::Current().SceneLoaded, [this](const std::string& sceneName) {
        const MapAssetDB* maps = MapAssetManager::MapAssetDB();
        if (!maps || sceneName != maps->LoadingSceneName) StartFadeOut();
    });
}

void UIFade::StartFadeIn() {
    // A fade-out that ran on would switch the image off under it.
    StopAllRoutines();
    _image->SetEnabled(true);
    StartRoutine(FadeIn());
}

Routine UIFade::FadeIn() {
    for (float time = 0; time < _fadeTime; time += Time::UnscaledDelta()) {
        _image->SetAlpha(time / _fadeTime);
        co_await NextFrame();
    }
    _image->SetAlpha(1);
    OnFadeIn.Raise();
}

Routine UIFade::FadeOut() {
    // On unscaled time too: a window that pauses the game as the scene arrives must not keep the cover over it.
    for (float time = _fadeTime; time > 0; time -= Time::UnscaledDelta()) {
        _image->SetAlpha(time / _fadeTime);
        co_await NextFrame();
    }
    _image->SetAlpha(0);
    OnFadeOut.Raise();
    _image->SetEnabled(false);
}

}  // namespace game
