#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/RenderStats.h"
#include "engine/render/Screenshot.h"

namespace engine {

class DrawList;
class Window;

/// Draws the running launch. It only reads the scene, and holds on to nothing of it between frames.
class Renderer {
public:
    /// The window must outlive it. Throws `std::runtime_error` when the driver cannot do what is needed.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Draws the cameras that have a target, then the main camera at the size of `Screen`, then `overlay`, whose
    /// positions are screen pixels. `Window::Present` shows the result.
    void Draw(const DrawList& overlay);

    /// Of the last `Draw`, shadows included.
    const RenderStats& Stats() const;

    /// What the last `Draw` drew. Throws `std::runtime_error` when there was none.
    Screenshot Capture() const;

    /// Writes that as a PNG file, or throws `std::runtime_error`.
    void SaveScreenshot(const std::filesystem::path& file) const { Capture().Save(file); }

private:
    struct Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace engine
