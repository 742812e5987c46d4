/*
 * Rebuilds the interface's draw list for each frame and renders it.
 */
#include "app/Display.h"

#include "engine/ui/Ui.h"

namespace app {

void Display::Draw() {
    _interface.Clear();
    engine::Ui::Draw(_interface);
    _renderer.Draw(_interface);
}

}  // namespace app
