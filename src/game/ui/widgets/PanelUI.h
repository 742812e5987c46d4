/*
 * Adds a text, and in the derived class an icon, to a view that ActivateView shows and hides.
 * Callers may hold a panel through one of the narrow setter interfaces.
 */
#pragma once

#include <string>

#include "game/ui/widgets/ActivateView.h"
#include "game/ui/widgets/PanelInterfaces.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// A view with one text.
class PanelUI : public ActivateView, public ISetText, public ISetTextColor {
public:
    void Describe(Fields& fields) override;

    /// Shows it after the prefix.
    void SetText(std::string_view text) override;
    void SetTextColor(Colour colour) override;

private:
    // May be missing.
    Ref<Label> _text;
    std::string _textPrefix;
};

class PanelWithIconUI : public PanelUI, public ISetIcon {
public:
    void Describe(Fields& fields) override;

    void SetIcon(const Sprite* sprite) override;
    // Independent of Show and Hide, and leaves IsShow unchanged.
    void SetIconVisibility(bool isVisible);

private:
    Ref<Image> _icon;
};

}  // namespace game
