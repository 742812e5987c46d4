#pragma once

#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

struct ItemAsset;

struct HudUIFlightItemData {
    void Describe(Fields& fields);

    int MaxNumberItem = 10;
    float MinScatterSprites = 100;  ///< Canvas units along each axis.
    float MaxScatterSprites = 200;
    float TimeScatterSprites = 1;
    float TimeFlightToHud = 1;
};

struct RewardUIFlightItemData {
    void Describe(Fields& fields);

    Template<Image> SpriteDummyPrefab;
    Ref<Object> EndPoint;
    float TimeFlightToEndPoint = 1;
};

struct UIFlightItemData {
    void Describe(Fields& fields);

    Template<Image> SpriteDummyPrefab;
    Ref<Object> HolderInUI;
    HudUIFlightItemData HudData;
    RewardUIFlightItemData RewardData;
};

/// Sends icons flying over the interface, on unscaled time. Positions are screen pixels.
class UIFlightItemsLogic {
public:
    UIFlightItemsLogic(const UIFlightItemData& data, Ref<Camera> camera) : _data(data), _camera(camera) {}

    /// Up to `quantity` icons burst from the position and then fly to the item's panel. Nothing without an asset.
    void MoveToHud(const ItemAsset* asset, Vec3 positionOnScreen, int quantity) const;

    /// One icon spins away to the end point, shrinking to nothing.
    void ShowMoveRewardIcon(const Sprite* icon, Vec3 startPoint) const;

private:
    Object& CreateSprite(const Template<Image>& prefab, const Sprite* icon, Vec3 position) const;
    Vec3 RandomScatter() const;

    UIFlightItemData _data;
    Ref<Camera> _camera;
};

}  // namespace game
