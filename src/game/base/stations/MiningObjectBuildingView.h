#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/framework/IGetProgress.h"
#include "game/framework/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ProgressBarUI;

/// The countdown and the bar that show while a quarry's rock grows back.
class MiningObjectBuildingView : public Component {
public:
    void Describe(Fields& fields) override;

    /// `getProgress` must live for as long as the view is updated.
    void Init(const IGetProgress& getProgress) { _getProgress = &getProgress; }

    /// `reloadTime` is the Unix second at which the reload ends.
    void UpdateView(bool isReload, std::int64_t reloadTime);

private:
    Ref<ProgressBarUI> _progressBarUI;
    Ref<Text> _timeText;

    const IGetProgress* _getProgress = nullptr;
};

}  // namespace game
