#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace app {

/// A window and what draws the running launch into it.
class Display {
public:
    /// Throws, with a message for the user, when the machine cannot draw.
    explicit Display(const engine::Window::Options& options) : _window(options), _renderer(_window) {}

    engine::Window& Window() { return _window; }
    engine::Renderer& Renderer() { return _renderer; }

    /// The scene, with the interface over it.
    void Draw();

private:
    engine::Window _window;
    engine::Renderer _renderer;
    engine::DrawList _interface;
};

}  // namespace app
