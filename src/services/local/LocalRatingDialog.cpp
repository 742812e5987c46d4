/*
 * Opens the rating panel, unless the one opened earlier still exists.
 */
#include "services/local/LocalRatingDialog.h"

#include "services/local/Overlay.h"

namespace services {

void LocalRatingDialog::ForceShow() {
    if (!_panel) _panel = OpenOverlay("services/RatingPanel");
}

}  // namespace services
