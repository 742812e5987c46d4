/*
 * Polls the screen each frame and, when the safe area, size or orientation has changed, writes the
 * safe rectangle to the panel as anchors, which are fractions of the screen.
 */
#include "game/ui/widgets/SafeArea.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_KIND(SafeArea);

void SafeArea::Describe(Fields& fields) {
    fields.Add("ConformX", ConformX);
    fields.Add("ConformY", ConformY);
    fields.Add("Logging", Logging);
}

void SafeArea::OnCreate() {
    Panel = Get<RectTransform>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Name());
        Owner().Destroy();
    }
    // If no panel was found, Refresh returns at its own check.
    Refresh();
}

void SafeArea::Refresh() {
    if (!Panel) return;
    const Rect area = Screen::SafeArea();
    if (area == LastSafeArea && Screen::Size() == LastScreenSize && Screen::Orientation() == LastOrientation) return;
    LastScreenSize = Screen::Size();
    LastOrientation = Screen::Orientation();
    Apply(area);
}

void SafeArea::Apply(Rect area) {
    // Stored before the axes are widened below, because Refresh compares it with the raw area.
    LastSafeArea = area;
    const Vec2 screen = Screen::Size();
    if (!ConformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
    if (!ConformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};
    // On a screen 2000 high, a safe area from y 100 to 1900 gives anchors 0.05 and 0.95.
    Panel->SetAnchor({area.min / screen, area.max / screen});
    if (Logging) {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Name(), area.min.x,
                  area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
    }
}

}  // namespace game
