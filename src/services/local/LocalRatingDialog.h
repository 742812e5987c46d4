#pragma once

#include "engine/core/Ref.h"
#include "services/device/RatingDialog.h"

namespace engine {
class Object;
}

namespace services {

class LocalRatingDialog final : public RatingDialog {
public:
    /// Does nothing while the panel is open.
    void ForceShow() override;

private:
    engine::Ref<engine::Object> _panel;
};

}  // namespace services
