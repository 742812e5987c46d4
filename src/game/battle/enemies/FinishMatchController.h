#pragma once

#include <memory>

#include "game/framework/Singleton.h"

namespace game {

class IChangeSortingOrder;
class IQuestView;
class MiniQuestsProgressUI;

class FinishMatchController : public Singleton<FinishMatchController> {
public:
    /// The match is over at once, so the next map load starts a new one. Its window opens a little later, paused or
    /// not.
    void StartFinishMatch(const std::shared_ptr<IQuestView>& questView, Ref<IChangeSortingOrder> changeSortingOrder,
                          Ref<MiniQuestsProgressUI> miniQuestsProgressUI);
};

}  // namespace game
