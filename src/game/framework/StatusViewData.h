#pragma once

#include "engine/scene/SceneFields.h"
#include "game/framework/Prelude.h"

namespace game {

/// A view, and the status in which its owner shows it.
template <class T>
struct StatusViewData {
    void Describe(Fields& fields) {
        fields.Add("Status", Status);
        fields.Require("View", View);
    }

    T Status{};
    Ref<Object> View;
};

}  // namespace game
