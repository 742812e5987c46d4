/*
 * Loads a template and returns a copy that outlives scene loads, under the template's own name.
 * The caller keeps the pointer if it wants to hide or reuse the copy.
 */
#include "services/local/Overlay.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace services {

engine::Object* OpenOverlay(std::string_view path) {
    const auto overlay = engine::Template<>::Load(path);
    if (!overlay) {
        engine::Log::Error("The content has no template {}", path);
        return nullptr;
    }
    engine::Object& copy = overlay.Instantiate();
    copy.SetName(overlay->Name());
    copy.SurviveSceneLoads();
    return &copy;
}

}  // namespace services
