/*
 * Draws a quest's progress as a fill, a row of markers and a pulsing end icon, all read from the
 * quest view given to `SetContent`, which has to come first. The markers are placed there once,
 * from the bar's width at that moment. The same step measures how much of the bar a marker covers,
 * and each later fill passes this share to the quest so that it can allow for the markers.
 */
#include "game/progression/quests/MiniQuestsProgressUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/quests/IQuestView.h"
#include "game/progression/quests/MiniQuestsProgressItemUI.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/ui/widgets/CycleScaleUpObject.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(MiniQuestsProgressUI);

void MiniQuestsProgressUI::Describe(Fields& fields) {
    ProgressBarUI::Describe(fields);
    fields.Require("_parentTransform", _parentTransform);
    fields.Add("_items", _items);
    fields.Require("_startLevelImage", _startLevelImage);
    fields.Require("_endLevelImage", _endLevelImage);
    fields.Require("_endLevelScaleUpObject", _endLevelScaleUpObject);
    fields.Require("_endLevelText", _endLevelText);
    fields.Require("_scaleUpObject", _scaleUpObject);
    fields.CheckFilled("_items", _items);
}

void MiniQuestsProgressUI::SetContent(std::shared_ptr<IQuestView> questView) {
    _questView = std::move(questView);
    const QuestAsset& asset = _questView->Asset();
    _startLevelImage->SetSprite(asset.StartLevelIcon);
    // Without a sprite the image is made fully transparent, so that it does not show as a plain
    // rectangle.
    if (!asset.StartLevelIcon) _startLevelImage->SetColour(Colour{0, 0, 0, 0});
    _endLevelImage->SetSprite(asset.EndLevelIcon);
    _endLevelText->SetText(asset.EndLevelIconText);
    LayOutMarkers();
    UpdateView();
}

void MiniQuestsProgressUI::LayOutMarkers() {
    const int count = _questView->GetMaxMiniQuestsCount();
    // The last mini-quest ends at the end icon and needs no marker, so 5 mini-quests take 4.
    if (count - 1 > std::ssize(_items)) Log::Error("MiniQuestsProgressUI: too few markers for {} mini quests", count);

    const float width = _parentTransform->Width();
    for (int number = 1; const Ref<MiniQuestsProgressItemUI>& item : _items) {
        if (number < count) {
            item->Show();
            Vec3 position = item->Owner().LocalPosition();
            // Positions count from the middle of the bar. With a width of 400 and 4 mini-quests,
            // the markers stand at -100, 0 and 100.
            position.x = width / static_cast<float>(count) * static_cast<float>(number) - width * 0.5f;
            item->Owner().SetLocalPosition(position);
        } else {
            item->Hide();
        }
        ++number;
    }
    // The first marker stands for them all, and it is read even when a single mini-quest hides
    // every marker, so the list must not be empty.
    _underIconProgress = _items.front()->RectTransform().Width() / width;
}

void MiniQuestsProgressUI::UpdateView() {
    const int count = _questView->GetMaxMiniQuestsCount();
    const int completed = _questView->GetCompletedMiniQuestCount();
    const int collected = _questView->GetCollectMiniQuestCount();

    bool isAnyCollecting = false;
    for (int index = 0; index < count - 1 && index < std::ssize(_items); ++index) {
        // Only the earliest unclaimed marker pulses. With 3 completed and 1 collected that is
        // index 1, while index 2 already looks done although its reward waits too.
        const bool isCollecting = index < completed && index == collected;
        _items[index]->UpdateView(index < completed, isCollecting);
        isAnyCollecting |= isCollecting;
    }
    _endLevelScaleUpObject->ClearScaleUpAndDown();
    // The last mini-quest has no marker, so the end icon pulses for it: with 4 in all, when 4 are
    // completed and 3 collected.
    if (completed >= count && collected == count - 1) _endLevelScaleUpObject->StartCycleScaleUpAndDown();
    UpdateValue(isAnyCollecting);
}

void MiniQuestsProgressUI::UpdateValue(bool isCollecting) {
    SetValue(_questView->GetCurrentViewQuestProgress(isCollecting, _underIconProgress), 1);
}

}  // namespace game
