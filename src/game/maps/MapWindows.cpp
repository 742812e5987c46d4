// The small windows by which a map is ended or begun again. Only content refers to them.
#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "game/maps/MapProgressView.h"
#include "game/maps/MapSwitchManager.h"

namespace game {

// Offers another try after a loss. Reload asks for the name last switched to, so the same map
// returns.
class LoseMapUI : public MapProgressView {
public:
    LoseMapUI() : MapProgressView(MapProgressType::Lose) {}

private:
    void OnButtonClick() override { MapSwitchManager::Reload(); }
};

// Leads on after a win. After the last map in the catalogue, this goes to the one that starts a
// new cycle.
class WinMapUI : public MapProgressView {
public:
    WinMapUI() : MapProgressView(MapProgressType::Win) {}

private:
    void OnButtonClick() override { MapSwitchManager::LoadNextMap(); }
};

/// Asks before the map is loaded again.
class ReloadAreSureWindowUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("_yesButton", _yesButton);
        fields.Require("_noButton", _noButton);
    }

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    void OnCreate() override {
        // The window is not hidden here. Another click during the fade merely asks for the same
        // map again and starts no second switch.
        Listen(_yesButton->Clicked, MapSwitchManager::Reload);
        Listen(_noButton->Clicked, [this] { Hide(); });
        // Hides itself once both buttons are wired, and stays so until Show is called.
        Hide();
    }

    Ref<Button> _yesButton;
    Ref<Button> _noButton;
};

// Available during play only. It opens the confirmation window and leaves the reload to that
// window's yes button.
class ReloadMapButtonUI : public MapProgressView {
public:
    ReloadMapButtonUI() : MapProgressView(MapProgressType::Play) {}

    void Describe(Fields& fields) override {
        // The base lists the button that its OnCreate dereferences, so leaving this call out would
        // drop the requirement for it.
        MapProgressView::Describe(fields);
        fields.Require("_windowUI", _windowUI);
    }

private:
    void OnButtonClick() override { _windowUI->Show(); }

    Ref<ReloadAreSureWindowUI> _windowUI;
};

REGISTER_KIND(LoseMapUI);
REGISTER_KIND(WinMapUI);
REGISTER_KIND(ReloadAreSureWindowUI);
REGISTER_KIND(ReloadMapButtonUI);

}  // namespace game
