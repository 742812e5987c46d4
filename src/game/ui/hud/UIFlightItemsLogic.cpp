/*
 * Sends icons flying across the UI and destroys them on arrival. MoveToHud makes a burst of
 * sprites that scatter and then fly to the item's place in the HUD, while ShowMoveRewardIcon sends
 * one that shrinks and spins on its way to a set end point. Both create their sprites through
 * CreateSprite and finish with FlyAndVanish. The tweens run on unscaled time, so slowed or paused
 * game time does not hold them up.
 */
#include "game/ui/hud/UIFlightItemsLogic.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/ui/widgets/InventoryHud.h"

namespace game {
namespace {

// Returns the tween so that the caller can still add an easing to it.
Tween FlyAndVanish(Object& sprite, Vec3 target, float seconds) {
    return Tween::Move(sprite, target, seconds).Unscaled().Then([flown = Ref(sprite)] { flown->Destroy(); });
}

}  // namespace

void HudUIFlightItemData::Describe(Fields& fields) {
    fields.Add("MaxNumberItem", MaxNumberItem);
    fields.Add("MinScatterSprites", MinScatterSprites);
    fields.Add("MaxScatterSprites", MaxScatterSprites);
    fields.Add("TimeScatterSprites", TimeScatterSprites);
    fields.Add("TimeFlightToHud", TimeFlightToHud);
}

void RewardUIFlightItemData::Describe(Fields& fields) {
    fields.Require("SpriteDummyPrefab", SpriteDummyPrefab);
    fields.Require("EndPoint", EndPoint);
    fields.Add("TimeFlightToEndPoint", TimeFlightToEndPoint);
}

void UIFlightItemData::Describe(Fields& fields) {
    fields.Require("SpriteDummyPrefab", SpriteDummyPrefab);
    fields.Require("HolderInUI", HolderInUI);
    fields.Add("HudData", HudData);
    fields.Add("RewardData", RewardData);
}

void UIFlightItemsLogic::MoveToHud(const ItemAsset* asset, Vec3 positionOnScreen, int quantity) const {
    if (!asset) return;
    const HudUIFlightItemData& hud = _data.HudData;
    // Taken once for the whole burst; the sprites do not follow an item whose place in the HUD
    // moves later.
    const Vec3 target = InventoryHud::Instance().GetPositionItemOnScreen(asset);
    // One sprite per unit up to the limit: with a limit of 10, a quantity of 50 makes 10 and a
    // quantity of 3 makes 3. Zero or less makes none.
    for (int index = 0; index < std::min(quantity, hud.MaxNumberItem); ++index) {
        const Ref<Object> sprite = CreateSprite(_data.SpriteDummyPrefab, asset->Sprite, positionOnScreen);
        // The scatter is added to the local position, whereas the flight that follows aims at the
        // target with Tween::Move. The second tween is created only when the first ends, so the
        // two never pull at the sprite together.
        Tween::MoveLocal(*sprite, sprite->LocalPosition() + RandomScatter(), hud.TimeScatterSprites)
            .Eased(Ease::OutQuad)
            .Unscaled()
            .Then([sprite, target, seconds = hud.TimeFlightToHud] {
                FlyAndVanish(*sprite, target, seconds).Eased(Ease::InQuad);
            });
    }
}

void UIFlightItemsLogic::ShowMoveRewardIcon(const Sprite* icon, Vec3 startPoint) const {
    const RewardUIFlightItemData& reward = _data.RewardData;
    Object& sprite = CreateSprite(reward.SpriteDummyPrefab, icon, startPoint);
    // All three tweens last equally long, so the icon reaches zero size and a full turn as it
    // arrives and is destroyed.
    Tween::Scale(sprite, Vec3(0), reward.TimeFlightToEndPoint).Unscaled();
    Tween::Rotate(sprite, Axis::Forward, 360, reward.TimeFlightToEndPoint).Unscaled();
    FlyAndVanish(sprite, reward.EndPoint->Position(), reward.TimeFlightToEndPoint);
}

Object& UIFlightItemsLogic::CreateSprite(const Template<Image>& prefab, const Sprite* icon, Vec3 position) const {
    Image& image = prefab.Instantiate(position, {}, _data.HolderInUI.Get());
    image.SetSprite(icon);
    return image.Owner();
}

Vec3 UIFlightItemsLogic::RandomScatter() const {
    // Maps the size of a coordinate, 0 to 1, to a distance between the two limits and puts its
    // sign back. With limits 20 and 100, 0.5 gives 60 and -0.5 gives -60. A coordinate of 0 gives
    // +20, so with a positive minimum no sprite stays at the centre.
    const auto spread = [&hud = _data.HudData](float along) {
        const float distance = Lerp(hud.MinScatterSprites, hud.MaxScatterSprites, std::abs(along));
        return along < 0 ? -distance : distance;
    };
    const Vec2 point = CosmeticRandom().InsideUnitCircle();
    return {spread(point.x), spread(point.y), 0};
}

}  // namespace game
