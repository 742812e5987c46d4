#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class ProgressBarUI;

/// The button of a video level, which counts the videos watched for it.
class BattlePassRewardVideoCell : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Action onButtonClick);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void SetProgressText(std::string_view text);
    void SetProgress(int current, int max);
    void ShowAdsNotReady() const;

private:
    Ref<Label> _progressText;
    Ref<ProgressBarUI> _progressBar;
    Ref<Button> _button;
    Ref<Object> _adsNotReadyDummy;  ///< Where the tip shows; without one, at the cell.
};

}  // namespace game
