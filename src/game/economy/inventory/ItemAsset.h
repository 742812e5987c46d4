#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

class AbstractPickUpItem;
class FlightItem;

/// A kind of thing that can be counted: a currency, a resource, a balloon.
struct ItemAsset : Asset {
    void Describe(Fields& fields) override;

    /// The tag that shows its icon inside a text.
    std::string GetIconString() const;

    std::string Id;  ///< The only name by which saves, costs and events know it.
    const engine::Sprite* Sprite = nullptr;
    const engine::Sprite* RewardIcon = nullptr;
    Template<FlightItem> FlightItemPrefab;  ///< What flies when it is paid or carried.
    Template<> ViewPrefab;                  ///< Its model, wherever it is shown as a thing.
    std::string TextSpriteName;
    Template<AbstractPickUpItem> DefaultPickUpItemPrefab;  ///< What lies in the world when it is dropped.
};

}  // namespace game
