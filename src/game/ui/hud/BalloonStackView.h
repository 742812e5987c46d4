#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

struct ItemAsset;

struct BalloonStackViewData {
    void Describe(Fields& fields);

    Ref<Object> Point;
    std::optional<Vec3> DefaultScale;  ///< That of the first model shown here.
};

/// One place for a balloon on the player's back.
class BalloonStackView {
public:
    void Init(const BalloonStackViewData& data, float scaleTime);

    /// Pops the item's model in, unless it is shown already. An empty id empties the place.
    void TrySet(std::string_view itemId);
    void Clear();

private:
    BalloonStackViewData _data;
    float _scaleTime = 0;
    const ItemAsset* _asset = nullptr;
    Ref<Object> _viewObject;
};

}  // namespace game
