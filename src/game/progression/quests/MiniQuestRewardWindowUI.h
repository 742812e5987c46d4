#pragma once

#include <memory>

#include "game/progression/quests/MiniQuestRewardWindowData.h"
#include "game/ui/windows/PopupWindow.h"

namespace game {

class IChangeSortingOrder;
class IQuestView;
class MiniQuestRewardLogic;
class MiniQuestsProgressUI;

/// Pauses the game and offers a mini-quest's reward. Only a claim closes it.
class MiniQuestRewardWindowUI : public PopupWindow {
public:
    void Describe(Fields& fields) override;

    /// Comes before it is shown.
    void SetContent(std::shared_ptr<IQuestView> questView, Ref<IChangeSortingOrder> changeSortingOrder,
                    Ref<MiniQuestsProgressUI> progress);
    void ShowOpen() override;

    const MiniQuestRewardWindowData& Data() const { return _data; }

protected:
    void PreClose() override;
    virtual void OnClaimed() { Close(); }

private:
    void Update(float delta) override;
    MiniQuestRewardLogic& Logic();

    MiniQuestRewardWindowData _data;
    std::shared_ptr<MiniQuestRewardLogic> _miniQuestRewardLogic;
};

}  // namespace game
