#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

struct ItemAsset;

/// One layer of a pile.
struct StackViewData {
    void Describe(Fields& fields);

    Ref<Object> View;
    int ShowCount = 0;  ///< The amount from which it shows.
    std::optional<Vec3> DefaultScale;
};

/// A pile that shows more layers the more there is of it.
class StackView : public Component {
public:
    /// Grows the view from nothing to `defaultScale`, which the first call takes from the view.
    static void PopIn(Object& view, std::optional<Vec3>& defaultScale, float seconds);

    void Describe(Fields& fields) override;

    void UpdateView(double value);

private:
    std::vector<StackViewData> stacks;
    float _scaleTime = 1;  ///< Seconds for a layer to pop in.
};

/// The pile of one item.
class ResourceStackView : public StackView {
public:
    void Describe(Fields& fields) override;

    const game::ItemAsset& ItemAsset() const { return *_itemAsset; }

private:
    const game::ItemAsset* _itemAsset = nullptr;
};

}  // namespace game
