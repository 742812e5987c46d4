#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class UITutorialWindow;

/// Leads to the card window, which no search would find while it is switched off.
class UITutorialControler : public Component {
public:
    /// Empty until the scene's first one is created.
    static Ref<UITutorialControler> Instance();

    void Describe(Fields& fields) override;

    game::UITutorialWindow& UITutorialWindow() const { return *_uiTutorialWindow; }

private:
    void OnCreate() override;

    Ref<game::UITutorialWindow> _uiTutorialWindow;
};

}  // namespace game
