/*
 * Turns a press into a rewarded video, or into a tooltip when none is ready. Init subscribes to
 * the press and sets the point to follow, and SetContent supplies the action and the values for
 * the analytics; without an action a press does nothing. Show and Hide drive the scaling and the
 * optional hand.
 */
#include "game/ads/RVButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsController.h"
#include "game/ads/RvHand.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/scene/CameraController.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(RVButton);

void RVButton::Describe(Fields& fields) {
    fields.Add("_additionalText", _additionalText);
    fields.Require("_scaleUpObject", _scaleUpObject);
    fields.Require("_startRVButton", _startRVButton);
    fields.Add("_additiveViewDummy", _additiveViewDummy);
    fields.Add("_adsNotReadyPoint", _adsNotReadyPoint);
    fields.Add("_icon", _icon);
    fields.Add("_isSendRVImpressionEvent", _isSendRVImpressionEvent);
    fields.Add("_animator", _animator);
    fields.Add("_startAnim", _startAnim);
    fields.Add("_rvHand", _rvHand);
}

void RVButton::Init(Object* followPoint) {
    _followPoint = followPoint;
    _clicks = _startRVButton->Clicked.Subscribe([this] { OnClicked(); });
}

void RVButton::SetContent(Action onRVSuccessfully, std::string placement, std::string source, std::string itemId,
                          double value) {
    _onRVSuccessfully = std::move(onRVSuccessfully);
    _placement = std::move(placement);
    _source = std::move(source);
    _itemId = std::move(itemId);
    _value = value;
}

void RVButton::SetIcon(const Sprite* icon) {
    if (_icon) _icon->SetSprite(icon);
}

void RVButton::SetAdditionalText(std::string_view text) {
    if (_additionalText) _additionalText->SetText(text);
}

void RVButton::Show(bool withAnimation) {
    _isShow = true;
    if (withAnimation) {
        _scaleUpObject->ScaleUp();
    } else {
        _scaleUpObject->ForceScaleUp();
    }
    if (_animator && !_startAnim.empty()) _animator->Play(_startAnim);
    if (_rvHand) _rvHand->Show();
    // Reports the values held at this moment, so SetContent has to come before Show. Each call
    // reports again, even if the button was already showing.
    if (_isSendRVImpressionEvent) ProxyAnalytics::RewardedVideoShown(_placement, _source, _itemId, _value);
}

void RVButton::Hide(bool withAnimation) {
    _isShow = false;
    if (_rvHand) _rvHand->Hide();
    if (withAnimation) {
        _scaleUpObject->ScaleDown();
    } else {
        _scaleUpObject->ForceScaleDown();
    }
}

void RVButton::LateUpdate(float) {
    if (!_followPoint) return;
    const Vec3 point = CameraController::Instance().Camera().WorldToScreen(_followPoint->Position());
    // The button lies on the screen, so the depth of the projected point is dropped.
    Owner().SetPosition({point.x, point.y, 0});
}

void RVButton::OnClicked() {
    if (_isLock || !_onRVSuccessfully) return;
    // ActivateWithRewardedVideo makes this check too, but returns in silence; asking here lets the
    // player be told.
    if (AdsRewardedLogic::IsRewardedVideoReady()) {
        // The action is passed as a copy, so the button keeps it for the next press and the
        // request does not depend on the button.
        AdsController::Instance().AdsRewardedLogic().ActivateWithRewardedVideo(_onRVSuccessfully, _placement, _source,
                                                                               _itemId, _value, _withoutCondition);
    } else if (_adsNotReadyPoint) {
        ToolTipController::Instance().ShowNoAdsToolTip(_adsNotReadyPoint->Position());
    } else {
        // The point is an optional field, so its absence first shows here; the path tells which
        // object lacks it.
        Log::Error("_adsNotReadyPoint is null. Path = {}", Owner().Path());
    }
}

}  // namespace game
