/*
 * Makes every button found under the panel at its creation destroy the whole panel when clicked.
 */
#include "services/local/RatingPanel.h"

#include "engine/ui/Button.h"

namespace services {

REGISTER_KIND(RatingPanel);

void RatingPanel::OnCreate() {
    for (engine::Button* button : Owner().GetAllInChildren<engine::Button>()) {
        Listen(button->Clicked, [this] { Owner().Destroy(); });
    }
}

}  // namespace services
