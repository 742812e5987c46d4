#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/progression/wardrobe/SkinStates.h"
#include "game/progression/wardrobe/WardrobeItemData.h"

namespace game {

class ChangeSkinsWindow;

template <class AssetKind>
struct SkinData : WardrobeItemData {
    SkinData(const AssetKind& asset, SkinState& state) : WardrobeItemData(asset, state), Asset(asset) {}

    const AssetKind& Asset;
};

using PlayerSkinData = SkinData<PlayerSkinAsset>;
using BaseSkinData = SkinData<BaseSkinAsset>;

/// A collection of skins, of which one is worn.
template <class AssetKind>
class SkinsController {
public:
    using Data = SkinData<AssetKind>;

    /// Once in each scene.
    void Init();

    const WardrobeItems<Data>& Skins() const { return _skins; }

    /// Null when none is owned.
    const Data* CurrentSkin() const { return _currentSkin; }

    /// Puts it on, if it is owned.
    void TryReplaceSkin(const Data& skin);
    void TryBuySkin(Data& skin) { skin.TryBuy(); }
    bool TryGetForAds(Data& skin) { return skin.TryGetForAds(_adsSource); }

    /// Null, with a logged error, for one that is not in the catalogue.
    Data* TryGetSkin(const AssetKind& asset) const;

    /// Makes it owned, and puts it on.
    void ActivateSkin(const AssetKind& asset);

    Event<> OnCurrentSkinChanged;

protected:
    /// `logName` begins its errors.
    SkinsController(std::string logName, std::string adsSource)
        : _logName(std::move(logName)), _adsSource(std::move(adsSource)) {}
    ~SkinsController() = default;

private:
    virtual const std::vector<const AssetKind*>& Assets(const SkinAssetDB& catalogue) const = 0;
    virtual SkinStates& States() const = 0;

    void InitWrappers();
    void TryActivateAvailableAtStartSkins();
    void UpdateCurrentSkin();

    std::string _logName;
    std::string _adsSource;
    WardrobeItems<Data> _skins;
    const Data* _currentSkin = nullptr;
};

/// The player's looks. It also opens the wardrobe.
class PlayerSkinsController : public Singleton<PlayerSkinsController>, public SkinsController<PlayerSkinAsset> {
public:
    PlayerSkinsController() : SkinsController("PlayerSkinsController", "Player") {}

    void TryOpenChangeSkinsWindow();

    /// Refreshes the wardrobe, if it is open.
    void ReactOnGetForRVSuccessfully();

private:
    const std::vector<const PlayerSkinAsset*>& Assets(const SkinAssetDB& catalogue) const override {
        return catalogue.Skins;
    }
    SkinStates& States() const override;

    Ref<ChangeSkinsWindow> _window;
};

/// The looks of the player's base.
class BaseSkinsController : public Singleton<BaseSkinsController>, public SkinsController<BaseSkinAsset> {
public:
    BaseSkinsController() : SkinsController("BaseSkinsController", "Base") {}

private:
    const std::vector<const BaseSkinAsset*>& Assets(const SkinAssetDB& catalogue) const override {
        return catalogue.BaseSkins;
    }
    SkinStates& States() const override;
};

}  // namespace game
