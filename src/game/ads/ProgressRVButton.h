#pragma once

#include "game/ads/RVButton.h"

namespace game {

class ProgressBarUI;

/// A video button with a bar, such as for the time that its offer has left.
class ProgressRVButton : public RVButton {
public:
    void Describe(Fields& fields) override;

    void SetProgress(float current, float max);

private:
    Ref<ProgressBarUI> _progressBar;  ///< May be missing.
};

}  // namespace game
