/*
 * Declares a cell that can be filled from ready-made text, an item instance, or an asset with a
 * quantity, and that hands out its optional scale and fade parts for callers to animate.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

class ScaleUpObject;
struct ItemAsset;
struct ItemInstance;

/// An icon with an amount.
class RewardItemCell : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Sprite* icon, std::string_view text);
    void Init(const ItemInstance& item);
    void Init(const ItemAsset* asset, double quantity, std::string_view prefix = {}, std::string_view postfix = {});

    // Switches the object directly and keeps no flag, so repeated calls are harmless to the cell's
    // own state.
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    /// Either may be null.
    game::ScaleUpObject* ScaleUpObject() const { return _scaleUpObject.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

private:
    Ref<Image> _iconItem;
    Ref<Label> _numberItem;
    // Qualified because the accessor of the same name hides the type inside this class.
    Ref<game::ScaleUpObject> _scaleUpObject;
    Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
