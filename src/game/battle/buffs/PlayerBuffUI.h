#pragma once

#include <memory>

#include "game/framework/Singleton.h"

namespace game {

class IGetBuffUIIcon;
struct BuffAsset;
struct BuffState;

/// The icon of the player's potion or bonus weapon, and the time it has left.
class PlayerBuffUI : public Singleton<PlayerBuffUI> {
public:
    void Describe(Fields& fields) override;

    void SetContent(const BuffAsset& asset, const IGetBuffUIIcon& buffUIIcon);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnCreate() override;
    void Update(float /*delta*/) override { UpdateView(); }

    void SetShown(bool isShow);
    void UpdateView() const;

    Ref<Image> _icon;
    Ref<Label> _timeText;
    std::shared_ptr<const BuffState> _state;
    bool _isShow = false;
};

}  // namespace game
