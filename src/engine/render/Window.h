#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class WindowEvent { FocusGained, FocusLost, Minimised, Restored, CloseRequested };

/// The application's window and its OpenGL ES 3.0 context. One exists at a time, and it may outlive launches.
class Window {
public:
    struct Options {
        std::string title;
        IVec2 size{540, 960};    ///< Shrunk in proportion where the desktop is smaller.
        bool offscreen = false;  ///< Shows nothing and needs no display; for screenshots.
    };

    /// Throws `std::runtime_error`, with a message for the user, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);

    /// In pixels, of which a dense display has more than `Options::size` asked for. At least 1 by 1.
    IVec2 Size() const;

    /// Passes the mouse, fingers and typing to `Input` and the size to `Screen`, and returns what else happened since
    /// the last call. A launch must be running.
    std::vector<WindowEvent> PumpEvents();

    /// Shows what the renderer drew. It waits for the display where the driver can, so the caller must still pace
    /// itself where it cannot, and while the window is minimised.
    void Present();

private:
    /// SDL's video system, for as long as this lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void PostInput(const SDL_Event& event);
    void PostMouse(const SDL_Event& event) const;
    void PostFinger(const SDL_Event& event);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::vector<std::int64_t> _fingers;  ///< SDL's ids of the fingers that are down, by place; -1 for a free place.
};

}  // namespace engine
