#include "services/local/RatingPanel.h"

namespace services {

REGISTER_KIND(RatingPanel);

void RatingPanel::OnCreate() {}

}  // namespace services
