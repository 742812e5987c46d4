/*
 * Opens an SDL window with an OpenGL ES 3.0 context and sorts SDL's events into window events for
 * the caller and input for `Input`. The video subsystem has to be up before the window, and the
 * window before its context. Mouse and fingers both become touches, in drawable pixels from the
 * lower left corner. `_fingers` lasts between events and gives each finger a steady small number.
 */
#include "engine/render/Window.h"

#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// The mouse counts as touch 0, and fingers are numbered from 1.
constexpr int MouseFinger = 0;
// Marks an entry of `_fingers` whose finger was lifted, so that the next one can take it.
constexpr std::int64_t FreePlace = -1;

/// The share of the desktop that the window may take, which leaves room for its title bar.
constexpr float DesktopShare = 0.94f;

// Reads SDL's last error, so call it before another SDL call can replace the message.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Shrinks by the tighter side and keeps the proportions: 1000 by 2000 on a desktop of 1920 by 1000
// becomes about 470 by 940. A size that fits, or a desktop that cannot be measured, leaves it
// alone.
IVec2 FitToDesktop(IVec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * DesktopShare / Vec2(size);
    return glm::max(IVec2(Vec2(size) * std::min(room.x, room.y)), 1);
}

SDL_Window* Open(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const IVec2 size = options.offscreen ? options.size : FitToDesktop(options.size);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    return window;
}

std::optional<WindowEvent> ToWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowEvent::CloseRequested;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowEvent::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowEvent::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return WindowEvent::Restored;
        // Other window events go on to `PostInput`, which ignores them.
        default:
            return std::nullopt;
    }
}

std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Enter;
        default:
            return std::nullopt;
    }
}

/// `place` is in fractions of the window from its top left corner.
void PostTouch(int finger, TouchPhase phase, Vec2 place, IVec2 pixels) {
    // Turns y over, since the place counts from the top and touches from the bottom: (0.25, 0.25)
    // of 800 by 600 pixels becomes (200, 450).
    Input::Post(Touch{finger, phase, Vec2(place.x, 1 - place.y) * Vec2(pixels)});
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority wins even over the environment variable. Like the other hints
        // here, it is set before the subsystem starts and picks its driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody will pump the quit event that SDL would make of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL can make mouse events out of touches and touches out of mouse events. With both off, one
    // press is not posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");

    // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint or environment is accepted, even one that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for a constructor that throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the display: none was found");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _video(options.offscreen),
      _window(Open(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("Cannot start OpenGL ES 3.0");
    // Asks for swaps that wait for the display's refresh, which paces `Present`.
    SDL_GL_SetSwapInterval(1);
}

IVec2 Window::Size() const {
    IVec2 size;
    // The drawable size is in pixels and can exceed the window's size on a dense display. Sides
    // are kept at 1 or more, so it is fit to divide by.
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

std::vector<WindowEvent> Window::PumpEvents() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<WindowEvent> own = ToWindowEvent(event)) {
            events.push_back(*own);
        } else {
            PostInput(event);
        }
    }
    // Compared once after the queue is empty, so a run of resize events leads to one resize at the
    // final size.
    if (Size() != Screen::Size()) Screen::Resize(Size());
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::PostInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            PostMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            PostFinger(event);
            break;
        case SDL_TEXTINPUT:
            Input::Post(TypedText{event.text.text});
            break;
        case SDL_KEYDOWN:
            // Held keys repeat as further key-down events, so a held backspace goes on deleting.
            if (const std::optional<EditKey> key = ToEditKey(event.key.keysym.sym)) Input::Post(*key);
            break;
        default:
            break;
    }
}

// Mouse positions come in window points, not pixels, so they are first made fractions: 400 of 800
// points is 0.5, which is pixel 800 of 1600.
void Window::PostMouse(const SDL_Event& event) const {
    IVec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    const auto post = [&](TouchPhase phase, Vec2 point) {
        PostTouch(MouseFinger, phase, point / Vec2(glm::max(points, 1)), Size());
    };
    // Motion is posted whether or not a button is down, while presses and releases count for the
    // left button alone.
    if (event.type == SDL_MOUSEMOTION) {
        post(TouchPhase::Moved, {event.motion.x, event.motion.y});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        post(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
             {event.button.x, event.button.y});
    }
}

// A finger's number is its place in `_fingers` plus 1. If fingers 1 and 2 are down and the first
// lifts, its place is marked free rather than erased, so the other stays 2 and the next to land
// becomes 1.
void Window::PostFinger(const SDL_Event& event) {
    auto place = std::ranges::find(_fingers, event.tfinger.fingerId);
    TouchPhase phase = TouchPhase::Moved;
    if (place == _fingers.end()) {
        // A finger whose landing was not seen here has no place, so its moves and lifts are
        // dropped.
        if (event.type != SDL_FINGERDOWN) return;
        place = std::ranges::find(_fingers, FreePlace);
        if (place == _fingers.end()) place = _fingers.emplace(place);
        *place = event.tfinger.fingerId;
        phase = TouchPhase::Began;
    } else if (event.type == SDL_FINGERUP) {
        *place = FreePlace;
        phase = TouchPhase::Ended;
    }
    // `place` still points at the entry after it is freed, so the end of a touch carries the same
    // number as its start.
    const int finger = MouseFinger + 1 + static_cast<int>(place - _fingers.begin());
    PostTouch(finger, phase, {event.tfinger.x, event.tfinger.y}, Size());
}

}  // namespace engine
