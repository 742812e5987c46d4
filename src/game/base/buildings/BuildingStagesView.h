#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/IGetProgress.h"

namespace game {

class NeedActivateView;

/// Makes a building's parts appear as its progress grows, and takes them all away when its hide conditions are met.
class BuildingStagesView : public Component {
public:
    static constexpr float ActivateEndViewsDelay = 1.1f;
    static constexpr float ScaleTime = 1;

    void Describe(Fields& fields) override;

    void Init(Ref<IGetProgress> getProgress, const Conditions& hideConditionDatas);

    /// Shows the stages that the progress has reached: at once if `isLoading`, and otherwise growing from nothing.
    void CheckNextStage(bool isLoading);
    void HideAll();

    Event<> OnHideAll;

private:
    void Finish(float endViewsDelay);
    void HideAfterBuildViews();
    static Routine ActivateEndViews(Ref<BuildingStagesView> self, float delay);

    std::vector<Ref<Object>> _buildingParts;
    std::vector<Ref<NeedActivateView>> _endActivateViews;
    std::vector<Ref<Object>> _hideAfterBuildViews;
    std::vector<Ref<Object>> _hideExternalViews;  ///< What is no part of the building, but goes with it.

    std::size_t _currentStageIndex = 0;
    float _currentPercent = -1;
    Ref<IGetProgress> _getProgress;
    bool _wasNeedActivation = false;
    bool _wasHideAll = false;
    ConditionSubscriber _hideSubscriber;
};

}  // namespace game
