#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class RvHand;
class ScaleUpObject;

/// A button that shows a rewarded video, or says that there is none. It sits in the interface or follows a world point.
class RVButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// `followPoint` is null for a button that stays where it is.
    void Init(Object* followPoint);
    /// `onRVSuccessfully` runs when the video has been watched out, even if the button is gone by then.
    void SetContent(Action onRVSuccessfully, std::string placement, std::string source, std::string itemId,
                    double value);
    void SetOnRVSuccessfully(Action onRVSuccessfully) { _onRVSuccessfully = std::move(onRVSuccessfully); }
    void SetSource(std::string source) { _source = std::move(source); }
    void SetValue(double value) { _value = value; }
    void SetItemId(std::string itemId) { _itemId = std::move(itemId); }
    /// Whether it shows its video even before the settings' conditions are met.
    void SetWithoutCondition(bool withoutCondition) { _withoutCondition = withoutCondition; }
    /// A locked button ignores presses.
    void SetUnlock(bool isUnlock) { _isLock = !isUnlock; }
    void SetIcon(const Sprite* icon);
    void SetAdditionalText(std::string_view text);

    bool IsShow() const { return _isShow; }
    void Show(bool withAnimation);
    void Hide(bool withAnimation);

    /// The parent for views that go with the button.
    Object& AdditiveViewDummy() const { return _additiveViewDummy ? *_additiveViewDummy : Owner(); }

protected:
    void LateUpdate(float delta) override;

private:
    void OnClicked();

    Ref<Label> _additionalText;
    Ref<ScaleUpObject> _scaleUpObject;
    Ref<Button> _startRVButton;
    Ref<Object> _additiveViewDummy;
    Ref<Object> _adsNotReadyPoint;
    Ref<Image> _icon;
    bool _isSendRVImpressionEvent = false;
    Ref<Animator> _animator;
    std::string _startAnim;
    Ref<RvHand> _rvHand;

    bool _isLock = false;
    Ref<Object> _followPoint;
    std::string _placement;
    std::string _source;
    std::string _itemId;
    double _value = 0;
    Action _onRVSuccessfully;
    bool _isShow = true;
    bool _withoutCondition = false;
    Subscription _clicks;
};

}  // namespace game
