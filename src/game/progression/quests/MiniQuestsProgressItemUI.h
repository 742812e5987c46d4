#pragma once

#include "game/ui/widgets/ActivateView.h"

namespace game {

class CycleScaleUpObject;

/// The marker on the quest's bar where a mini-quest ends. It pulses while its reward waits.
class MiniQuestsProgressItemUI : public ActivateView {
public:
    void Describe(Fields& fields) override;

    void UpdateView(bool isCompleted, bool isCollecting);

    engine::RectTransform& RectTransform() const { return *_rectTransform; }

private:
    Ref<Object> _completedMiniQuestView;
    Ref<Object> _notActiveMiniQuestView;
    Ref<CycleScaleUpObject> _scaleUpObjectNotActiveView;
    Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
