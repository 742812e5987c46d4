#pragma once

#include <vector>

#include "game/progression/wardrobe/PetsController.h"
#include "game/progression/wardrobe/SkinsController.h"

namespace game {

/// One tab of the wardrobe: a collection, and what is selected in it. An empty one selects nothing and does nothing.
class ChangeWardrobeItemLogic {
public:
    virtual ~ChangeWardrobeItemLogic() = default;

    /// Takes the collection, and selects what is worn.
    virtual void Prepare() = 0;

    /// Puts on what is selected, if it is owned.
    virtual void End() = 0;
    virtual void TryBuyItem() = 0;

    /// False when no video could be shown.
    virtual bool TryGetForRV() = 0;

    /// Null in an empty tab.
    IWardrobeItem* CurrentItem() const { return CurrentIndex < std::ssize(Items) ? Items[CurrentIndex] : nullptr; }

    int CurrentIndex = 0;
    std::vector<IWardrobeItem*> Items;  ///< They belong to the collection, which lasts as long as the scene.

protected:
    template <class Data>
    void SetItems(const WardrobeItems<Data>& items) {
        Items.clear();
        for (const auto& item : items) Items.push_back(item.get());
    }

    /// Selects that item, or else the first.
    void UpdateCurrentIndex(const IWardrobeItem* item);
};

template <class Controller>
class ChangeSkinLogic : public ChangeWardrobeItemLogic {
public:
    explicit ChangeSkinLogic(Controller& skinsController) : _skinsController(skinsController) {}

    void Prepare() override {
        SetItems(_skinsController->Skins());
        UpdateCurrentIndex(_skinsController->CurrentSkin());
    }
    void End() override {
        if (Selected()) _skinsController->TryReplaceSkin(*Selected());
    }
    void TryBuyItem() override {
        if (Selected()) _skinsController->TryBuySkin(*Selected());
    }
    bool TryGetForRV() override { return Selected() && _skinsController->TryGetForAds(*Selected()); }

private:
    auto* Selected() const { return static_cast<typename Controller::Data*>(CurrentItem()); }

    Ref<Controller> _skinsController;
};

using ChangePlayerSkinLogic = ChangeSkinLogic<PlayerSkinsController>;
using ChangeBaseSkinLogic = ChangeSkinLogic<BaseSkinsController>;

class ChangePetLogic : public ChangeWardrobeItemLogic {
public:
    explicit ChangePetLogic(PetsController& petsController) : _petsController(petsController) {}

    void Prepare() override;
    void End() override;
    void TryBuyItem() override;
    bool TryGetForRV() override;

private:
    PetData* Selected() const { return static_cast<PetData*>(CurrentItem()); }

    Ref<PetsController> _petsController;
};

}  // namespace game
