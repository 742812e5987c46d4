/*
 * Holds the logic shared by player skins and base skins; the two controllers differ in the
 * catalogue list and the saved state they supply. Init wraps the assets, activates those available
 * at the start, and then chooses the current skin. After that TryReplaceSkin changes it, writes
 * its id to the save and tells the listeners.
 */
#include "game/progression/wardrobe/SkinsController.h"

#include "engine/core/Log.h"
#include "game/progression/wardrobe/ChangeSkinsWindow.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(PlayerSkinsController);
REGISTER_KIND(BaseSkinsController);

template <class AssetKind>
void SkinsController<AssetKind>::Init() {
    // The order matters: activation works on the wrapped skins, and the choice has to see which of
    // them are owned.
    InitWrappers();
    TryActivateAvailableAtStartSkins();
    UpdateCurrentSkin();
}

template <class AssetKind>
void SkinsController<AssetKind>::InitWrappers() {
    const SkinAssetDB* catalogue = AssetsManager::SkinAssetDB();
    if (!catalogue) {
        Log::Error("{}: the skin catalogue is missing", _logName);
        return;
    }
    // Nothing here tests for an earlier call, so a second Init would list each skin twice.
    for (const AssetKind* asset : Assets(*catalogue)) {
        if (asset) _skins.push_back(std::make_shared<Data>(*asset, States().GetOrCreateNew(asset->Id)));
    }
}

template <class AssetKind>
void SkinsController<AssetKind>::TryActivateAvailableAtStartSkins() {
    for (const auto& skin : _skins) skin->TryActivateAtStart();
}

template <class AssetKind>
void SkinsController<AssetKind>::UpdateCurrentSkin() {
    _currentSkin = ChooseCurrentItem(_skins, States().CurrentSkin);
    // Raised for the first choice too; whoever subscribes later has to read CurrentSkin instead.
    if (_currentSkin) OnCurrentSkinChanged.Raise();
}

template <class AssetKind>
void SkinsController<AssetKind>::TryReplaceSkin(const Data& skin) {
    if (!skin.IsAvailable() || &skin == _currentSkin) return;
    _currentSkin = &skin;
    States().CurrentSkin = skin.Id();
    OnCurrentSkinChanged.Raise();
}

template <class AssetKind>
SkinData<AssetKind>* SkinsController<AssetKind>::TryGetSkin(const AssetKind& asset) const {
    // Matches by address, so before Init, with no skins wrapped, this finds nothing and logs the
    // error.
    Data* found = FindWardrobeItem(_skins, [&](const Data& skin) { return &skin.Asset == &asset; });
    if (!found) Log::Error("{}: can not found skin with id {}", _logName, asset.Id);
    return found;
}

template <class AssetKind>
void SkinsController<AssetKind>::ActivateSkin(const AssetKind& asset) {
    Data* skin = TryGetSkin(asset);
    if (!skin) return;
    // Unlike ActivatePet, this does not stop at a skin that is owned already, but still puts it
    // on.
    skin->Activate();
    TryReplaceSkin(*skin);
}

// The template's bodies are in this .cpp, so a further kind of asset needs its own line here to
// link.
template class SkinsController<PlayerSkinAsset>;
template class SkinsController<BaseSkinAsset>;

void PlayerSkinsController::TryOpenChangeSkinsWindow() {
    // Opens nothing while a window is held, or when there is no current skin to show.
    if (!_window && CurrentSkin()) _window = UIFactory::Instance().CreateChangeSkinsWindow();
}

void PlayerSkinsController::ReactOnGetForRVSuccessfully() {
    if (_window) _window->ReactOnGetForRVSuccessfully();
}

SkinStates& PlayerSkinsController::States() const {
    return Facade::State().SkinStates;
}

SkinStates& BaseSkinsController::States() const {
    return Facade::State().BaseSkinStates;
}

}  // namespace game
