/*
 * Switches groups of scene objects to match the current base skin. It refreshes once on start and
 * again whenever the skins controller reports a change, looking the skin's asset up among the
 * entries and falling back to the default views.
 */
#include "game/progression/wardrobe/BaseSkinChanger.h"

#include "engine/scene/SceneFields.h"
#include "game/progression/wardrobe/SkinsController.h"

namespace game {

REGISTER_KIND(BaseSkinChanger);

namespace {

void SetActive(const std::vector<Ref<Object>>& views, bool isActive) {
    for (const Ref<Object>& view : views) {
        if (view) view->SetActive(isActive);
    }
}

}  // namespace

void BaseSkinViewData::Describe(Fields& fields) {
    fields.Require("Asset", Asset);
    fields.Add("Views", Views);
}

void BaseSkinChangerData::Describe(Fields& fields) {
    fields.Add("DefaultViews", DefaultViews);
    fields.Add("ViewDatas", ViewDatas);
}

void BaseSkinChanger::Describe(Fields& fields) {
    fields.Add("_data", _data);
}

void BaseSkinChanger::OnStart() {
    Listen(BaseSkinsController::Instance().OnCurrentSkinChanged, [this] { UpdateViews(); });
    // The event tells only of later changes, so the skin already in use is applied here.
    UpdateViews();
}

void BaseSkinChanger::UpdateViews() const {
    // Everything is hidden before anything is shown, so an object listed under two skins ends up
    // visible if either is current.
    for (const BaseSkinViewData& entry : _data.ViewDatas) SetActive(entry.Views, false);
    SetActive(_data.DefaultViews, false);
    SetActive(CurrentViews(), true);
}

const std::vector<Ref<Object>>& BaseSkinChanger::CurrentViews() const {
    const BaseSkinData* skin = BaseSkinsController::Instance().CurrentSkin();
    if (!skin) return _data.DefaultViews;
    const auto entry = std::ranges::find(_data.ViewDatas, &skin->Asset, &BaseSkinViewData::Asset);
    return entry != _data.ViewDatas.end() ? entry->Views : _data.DefaultViews;
}

}  // namespace game
