/*
 * Makes tool-tips from templates and converts positions between the world and the screen. A plain
 * message gets a new tip on each call, while the notice about ads keeps one tip and shows it
 * again.
 */
#include "game/ui/widgets/ToolTipController.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/scene/CameraController.h"
#include "game/ui/widgets/ToolTip.h"

namespace game {

REGISTER_KIND(ToolTipController);

Vec3 ToolTipController::WorldToScreenPosition(Vec3 world) {
    return CameraController::Instance().Camera().WorldToScreen(world);
}

Vec3 ToolTipController::ScreenToWorldPosition(Vec3 screen) {
    return CameraController::Instance().Camera().ScreenToWorld(screen);
}

void ToolTipController::Describe(Fields& fields) {
    fields.Require("_prefab", _prefab);
    fields.Require("_noAdsPrefab", _noAdsPrefab);
    fields.Require("_parent", _parent);
    fields.Require("_noAdsParent", _noAdsParent);
    fields.Add("_noAdsText", _noAdsText);
}

void ToolTipController::Show(std::string_view text, Vec3 position) {
    // No reference is kept here: the tip ends by its own life-time.
    CreateToolTip(_prefab).Show(text, position);
}

ToolTip& ToolTipController::ShowNoAdsToolTip(Vec3 position) {
    // The reference is empty before the first use and again after the tip has destroyed itself, so
    // a new one is made then. A tip that only hides is used again.
    if (!_adsNotReadyToolTip) _adsNotReadyToolTip = CreateToolTip(_noAdsPrefab, _noAdsParent.Get());
    _adsNotReadyToolTip->Show(_noAdsText, position);
    ProxyAnalytics::RewardedAdsNotLoaded();
    return *_adsNotReadyToolTip;
}

ToolTip& ToolTipController::CreateToolTip(const Template<ToolTip>& prefab, Object* parent) {
    return prefab.Instantiate(parent);
}

}  // namespace game
