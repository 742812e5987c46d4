/*
 * Builds, in memory, a small set of YAML files that a test can hand to `TestApp`.
 */
#include "support/GameContent.h"

namespace test {

// The fixed text ends with a line break after `BallonsItemAssets`, so `settings` begins on a line
// of its own and continues the `GeneralSettings` map. Without the indent, its fields would fall
// outside that map.
Files SmallGameContent(const std::string& settings) {
    return {
        {"resources/ItemAssets/Coin.yaml", "ItemAsset: { Id: Coin, TextSpriteName: coin }"},
        {"resources/ItemAssets/Gem.yaml", "ItemAsset: { Id: Gem, TextSpriteName: gem }"},
        {"resources/ItemAssets/Balloon.yaml", "ItemAsset: { Id: Balloon }"},
        {"resources/StatisticController.yaml", "StatisticController: {}"},
        {"resources/GeneralSettings.yaml", R"(
GeneralSettings:
  CoinAsset: ItemAssets/Coin
  GemAsset: ItemAssets/Gem
  AdsSettings: {}
  AnalyticsSettings: {}
  BaseLevelAsset: { _levelData: { Default: 1 } }
  FortuneWheelSettings:
    FirstSpinCost: { ItemAsset: ItemAssets/Gem, Count: 1 }
    GeneralSpinCost: { ItemAsset: ItemAssets/Gem, Count: 1 }
    DropSequence: [Common]
  BallonsItemAssets: [ItemAssets/Balloon]
)" + settings},
    };
}

}  // namespace test
