/*
 * Draws a frame: first each camera that has a target texture, then the main camera and the overlay
 * for the screen. `Film` is the path both share, with the solids painted before the sorted
 * drawables. A stage's picture is resolved into a framebuffer, which for the screen is kept and
 * then copied to the window, so that `Capture` can read it later. The pipeline holds the graphics
 * objects and counters that last from frame to frame.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Calls.h"
#include "engine/render/gl/FrameCopy.h"
#include "engine/render/gl/ListPainter.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/Stage.h"

namespace engine {
namespace {

/// Fills `list` with the drawables that the camera sees, in painting order.
void ListDrawables(const Camera& camera, DrawList& list) {
    struct Seen {
        std::pair<int, float> order;
        const Drawable* drawable;
    };
    const Viewpoint viewpoint = camera.GetViewpoint();
    const Frustum frustum(camera.ViewProjection());
    std::vector<Seen> seen;
    for (const Drawable* drawable : Roster<Drawable>::All()) {
        const std::optional<BoundingSphere> bounds = drawable->Bounds();
        if (!bounds || !frustum.Touches(*bounds)) continue;
        // Lower sorting orders come first, and within one the farthest. The camera's own position
        // is left out, since it would shift all the distances equally.
        seen.push_back({{drawable->SortingOrder(), -glm::dot(bounds->centre, viewpoint.forward)}, drawable});
    }
    std::ranges::stable_sort(seen, {}, &Seen::order);

    list.Clear();
    for (const Seen& each : seen) {
        const Drawable* drawable = each.drawable;
        // Set afresh for each drawable, so that no depth test or clip carries over from the one
        // before.
        list.SetDepthTest(true);
        list.SetClip(std::nullopt);
        Guarded(drawable, [&] { drawable->Draw(viewpoint, list); });
    }
}

}  // namespace

struct Renderer::Pipeline {
    /// Draws the camera's view on `stage`.
    void Film(const Camera& camera, gl::Stage& stage) {
        meshes.Prepare(camera);
        stage.Begin(camera.PixelSize(), camera.Background().value_or(Lighting::Current().sky));
        meshes.Paint(camera);
        ListDrawables(camera, worldList);
        lists.Paint(worldList, camera.ViewProjection());
    }

    void DrawTarget(const Camera& camera) {
        Film(camera, targetStage);
        // Attached anew each time, because one framebuffer serves the cameras of all target
        // textures.
        gl::Attach(target, GL_COLOR_ATTACHMENT0, textures.Of(*camera.Target()->Region().texture).Name());
        targetStage.Resolve(target);
    }

    void DrawScreen(const DrawList& overlay) {
        // The size starts at zero, so the first frame makes the texture; later ones do so only
        // when the screen's size changes.
        if (frameSize != Screen::Size()) {
            frameSize = Screen::Size();
            frameColour = gl::NewTexture(frameSize, GL_RGBA8);
            gl::Attach(frame, GL_COLOR_ATTACHMENT0, frameColour);
        }
        if (const Camera* camera = Camera::Main()) {
            Film(*camera, screenStage);
        } else {
            screenStage.Begin(frameSize, Lighting::Current().sky);
        }
        screenStage.Resolve(frame);

        const Vec2 size = frameSize;
        Mat4 pixelsToClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
        // Puts the overlay at one depth, whatever its z, so that none of it is cut off as too near
        // or too far.
        pixelsToClip[2][2] = 0;
        lists.Paint(overlay, pixelsToClip);
        // Framebuffer 0 is the window's own.
        copy.Copy(frameColour, 0, frameSize);
    }

    // `stats`, `copy` and `textures` stand before the members that are constructed with them, as
    // members are initialised in the order of declaration.
    RenderStats stats;
    gl::FrameCopy copy;
    gl::Textures textures;
    gl::ListPainter lists{textures, stats};
    gl::MeshPainter meshes{stats};
    DrawList worldList;

    gl::Stage targetStage{copy};
    gl::Framebuffer target;

    gl::Stage screenStage{copy};
    /// The finished picture. The window's own cannot be read back once it is shown or covered.
    gl::Framebuffer frame;
    gl::TextureName frameColour;
    IVec2 frameSize;
};

Renderer::Renderer(Window& /*window*/) : _pipeline(std::make_unique<Pipeline>()) {
    // Expects colours already multiplied by their alpha; the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

// Defined here, where `Pipeline` is complete, as the `unique_ptr` needs in order to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& overlay) {
    // Reset in place, since both painters were constructed with this very object.
    _pipeline->stats = {};
    _pipeline->textures.DropOrphans();
    for (const Camera* camera : Roster<Camera>::All()) {
        // Before the screen, so that what is shown there can use this frame's pictures.
        if (camera->Target()) _pipeline->DrawTarget(*camera);
    }
    _pipeline->DrawScreen(overlay);
}

const RenderStats& Renderer::Stats() const {
    return _pipeline->stats;
}

Screenshot Renderer::Capture() const {
    const IVec2 size = _pipeline->frameSize;
    if (size.x == 0) throw std::runtime_error("Nothing has been drawn yet");
    Screenshot shot{size};
    shot.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pipeline->frame);
    // OpenGL gives the bottom row first.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // An error flag stays until it is read, so this may also report an earlier call's failure.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error(fmt::format("The graphics driver reported error {:#x}", error));
    }
    return shot;
}

}  // namespace engine
