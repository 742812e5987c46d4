#pragma once

#include "game/base/clones/CapsuleFillView.h"
#include "game/framework/IGetProgress.h"

namespace game {

/// The liquid of a vat.
class SpawnCloneByItemBuildingView : public CapsuleFillView {
public:
    /// The timer belongs to the building, which alone calls `UpdateView`.
    void Init(const IGetProgress& getProgress) { _getProgress = &getProgress; }
    void UpdateView() { SetFill(_getProgress->GetProgress()); }

private:
    const IGetProgress* _getProgress = nullptr;
};

}  // namespace game
