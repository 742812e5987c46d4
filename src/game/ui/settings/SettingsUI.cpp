/*
 * Binds the settings window's buttons to the player's stored settings. A click flips a flag in the
 * shared state, and the switches are then redrawn from that state, so the window keeps no copy of
 * its own. UpdateView also runs when the window is shown.
 */
#include "game/ui/settings/SettingsUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/save/GameState.h"
#include "game/scene/AudioController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "services/Services.h"
#include "services/device/Browser.h"

namespace game {

REGISTER_KIND(SettingsUI);

void SettingSwitch::Describe(Fields& fields) {
    fields.Require("Button", Button);
    fields.Require("OnView", OnView);
    fields.Require("OffView", OffView);
}

// Exactly one of the two views is active after this.
void SettingSwitch::Show(bool isOn) const {
    OnView->SetActive(isOn);
    OffView->SetActive(!isOn);
}

void SettingsUI::Describe(Fields& fields) {
    BaseUIWindow::Describe(fields);
    fields.Require("_privacyPolicyButton", _privacyPolicyButton);
    fields.Require("_musicSwitch", _musicSwitch);
    fields.Require("_soundSwitch", _soundSwitch);
}

void SettingsUI::OnInit() {
    // The address is read at the click, not when the window is set up.
    Listen(_privacyPolicyButton->Clicked,
           [] { services::Services::Current().browser->Open(Facade::Settings().PrivacyPolicyUrl); });
    Listen(_musicSwitch.Button->Clicked, [this] { SwitchMusic(); });
    Listen(_soundSwitch.Button->Clicked, [this] { SwitchSound(); });
}

void SettingsUI::SwitchMusic() {
    // A reference into the state, so the flip below changes the stored setting itself.
    bool& isOn = Facade::State().SettingsState.IsMusicActive;
    isOn = !isOn;
    // Ambient audio has to be started or stopped here, whereas SwitchSound changes just its flag.
    if (isOn) {
        AudioController::Instance().PlayAmbientAudio();
    } else {
        AudioController::Instance().StopAmbientAudio();
    }
    UpdateView();
}

void SettingsUI::SwitchSound() {
    bool& isOn = Facade::State().SettingsState.IsSoundActive;
    isOn = !isOn;
    UpdateView();
}

void SettingsUI::UpdateView() const {
    const SettingsState& settings = Facade::State().SettingsState;
    _musicSwitch.Show(settings.IsMusicActive);
    _soundSwitch.Show(settings.IsSoundActive);
}

}  // namespace game
