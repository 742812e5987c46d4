/*
 * Turns a progress value into visible building parts. Init either accepts a finished building as
 * it stands or hides the parts and shows those already earned; later CheckNextStage calls continue
 * from the stored stage index. Finishing hides the construction views and starts a coroutine for
 * the end views, while HideAll overrides the rest and stops further stages.
 */
#include "game/base/buildings/BuildingStagesView.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Tween.h"
#include "game/battle/ai/NeedActivateView.h"
#include "game/framework/CoroutineController.h"
#include "game/framework/TransformExtensions.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {
namespace {

void ScaleIn(Object& stage) {
    // The target scale must be read before it is set to zero, or the part would grow to nothing.
    const Vec3 scale = stage.LocalScale();
    stage.SetLocalScale(Vec3(0));
    stage.SetActive(true);
    Tween::Scale(stage, scale, Facade::Settings().StagesScaleTime).Eased(Facade::Settings().StagesTweenType);
}

}  // namespace

REGISTER_KIND(BuildingStagesView);

void BuildingStagesView::Describe(Fields& fields) {
    fields.Require("_buildingParts", _buildingParts);
    fields.CheckFilled("_buildingParts", _buildingParts);
    fields.Add("_endActivateViews", _endActivateViews);
    fields.Add("_hideAfterBuildViews", _hideAfterBuildViews);
    fields.Add("_hideExternalViews", _hideExternalViews);
}

void BuildingStagesView::Init(Ref<IGetProgress> getProgress, const Conditions& hideConditionDatas) {
    _getProgress = getProgress;
    if (!hideConditionDatas.empty()) _hideSubscriber.Init(hideConditionDatas, {}, [this] { HideAll(); });
    // The hide conditions may already have been met while subscribing; showing stages now would
    // undo HideAll.
    if (_wasHideAll) return;

    if (const float progress = _getProgress->GetProgress(); progress >= 1) {
        // The stage index is still 0 on this path. Storing the progress makes a later
        // CheckNextStage at the same value return, instead of scaling in parts that are already
        // shown.
        _currentPercent = progress;
        Finish(0);
    } else {
        TransformExtensions::SetActive(_buildingParts, false);
        CheckNextStage(/*isLoading=*/true);
    }
}

void BuildingStagesView::CheckNextStage(bool isLoading) {
    const std::size_t count = _buildingParts.size();
    if (_wasHideAll || _currentStageIndex >= count) return;
    const float progress = _getProgress->GetProgress();
    // The stored value starts at -1, so even a progress of 0 passes the first time; an unchanged
    // one is then ignored.
    if (progress == _currentPercent) return;
    _currentPercent = progress;

    for (; _currentStageIndex < count; ++_currentStageIndex) {
        // Part i needs a progress of (i + 1) / count. With 4 parts, 0.5 shows the first two and
        // stops at the third, which needs 0.75; the index stays there for the next call.
        if (progress < static_cast<float>(_currentStageIndex + 1) / static_cast<float>(count)) return;
        Object& stage = *_buildingParts[_currentStageIndex];
        if (isLoading) {
            stage.SetActive(true);
        } else {
            ScaleIn(stage);
        }
    }
    // Reached once the last part is shown; the delay applies only when the parts are growing in.
    Finish(isLoading ? 0 : ActivateEndViewsDelay);
}

void BuildingStagesView::HideAll() {
    // Set first, so a CheckNextStage call from here on returns early.
    _wasHideAll = true;
    TransformExtensions::SetActive(_buildingParts, false);
    HideAfterBuildViews();
    TransformExtensions::SetActive(_hideExternalViews, false);
    OnHideAll.Raise();
}

void BuildingStagesView::Finish(float endViewsDelay) {
    CoroutineController::Instance().StartChildCoroutine(ActivateEndViews(this, endViewsDelay));
    HideAfterBuildViews();
}

void BuildingStagesView::HideAfterBuildViews() {
    for (const Ref<Object>& view : _hideAfterBuildViews) {
        if (view) {
            view->SetActive(false);
        } else {
            Log::Error("hideAfterBuildView is null. Parent Name = {}",
                       Owner().Parent() ? Owner().Parent()->Name() : "");
        }
    }
}

Routine BuildingStagesView::ActivateEndViews(Ref<BuildingStagesView> self, float delay) {
    if (self->_wasNeedActivation) co_return;
    co_await Seconds(delay);
    // The view may have been destroyed during the wait, so the reference is tested again before
    // its members are used.
    if (!self) co_return;
    for (const Ref<NeedActivateView>& view : self->_endActivateViews) {
        if (view) view->Init();
    }
    self->_wasNeedActivation = true;
}

}  // namespace game
