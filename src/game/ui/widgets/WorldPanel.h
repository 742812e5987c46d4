#pragma once

#include "game/ui/widgets/PanelUI.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A panel whose text stands in the world.
class WorldPanel : public PanelUI {};

class WorldPanelWithIcon : public WorldPanel, public ISetIcon {
public:
    void Describe(Fields& fields) override;

    void SetIcon(const Sprite* sprite) override;
    void SetIconVisibility(bool isVisible);

private:
    Ref<SpriteRenderer> _icon;
};

}  // namespace game
