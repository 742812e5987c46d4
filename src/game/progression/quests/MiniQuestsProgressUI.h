#pragma once

#include <memory>
#include <vector>

#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

class CycleScaleUpObject;
class IQuestView;
class MiniQuestsProgressItemUI;
class ScaleUpObject;

/// A quest's bar, with a marker between each two mini-quests and an icon at either end.
class MiniQuestsProgressUI : public ProgressBarUI {
public:
    void Describe(Fields& fields) override;

    void SetContent(std::shared_ptr<IQuestView> questView);

    /// The markers, the end icon and the fill.
    void UpdateView();

    /// Only the fill.
    void UpdateValue(bool isCollecting);

    /// Pops the bar up while a window is open.
    game::ScaleUpObject& ScaleUpObject() const { return *_scaleUpObject; }

private:
    void LayOutMarkers();

    Ref<RectTransform> _parentTransform;
    std::vector<Ref<MiniQuestsProgressItemUI>> _items;
    Ref<Image> _startLevelImage;
    Ref<Image> _endLevelImage;
    Ref<CycleScaleUpObject> _endLevelScaleUpObject;
    Ref<Label> _endLevelText;
    Ref<game::ScaleUpObject> _scaleUpObject;
    std::shared_ptr<IQuestView> _questView;
    float _underIconProgress = 0;  ///< One marker's width as a share of the bar's.
};

}  // namespace game
