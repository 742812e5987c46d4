#pragma once

#include "engine/scene/Component.h"

namespace services {

/// The local rating dialog. With no store to send a rating to, each of its buttons only closes it.
class RatingPanel : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace services
