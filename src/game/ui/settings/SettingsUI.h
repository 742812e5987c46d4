#pragma once

#include "game/ui/windows/BaseUIWindow.h"

namespace game {

/// A button that turns a setting on and off, and the look of each position.
struct SettingSwitch {
    void Describe(Fields& fields);
    void Show(bool isOn) const;

    Ref<engine::Button> Button;
    Ref<Object> OnView;
    Ref<Object> OffView;
};

/// The player's switches, and the way to the privacy policy.
class SettingsUI : public BaseUIWindow {
public:
    void Describe(Fields& fields) override;
    UIWindowType WindowType() const override { return UIWindowType::SettingsUI; }

private:
    void OnInit() override;
    void OnShow() override { UpdateView(); }

    void SwitchMusic();
    void SwitchSound();
    void UpdateView() const;

    Ref<Button> _privacyPolicyButton;
    SettingSwitch _musicSwitch;
    SettingSwitch _soundSwitch;
};

}  // namespace game
