#include "engine/scene/SceneFields.h"
#include "game/conditions/ConditionSubscriber.h"

namespace game {
namespace {

/// Keeps its object hidden until one list of conditions is met, and hides it again when another is.
class UpdateVisibilityView : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("ShowConditionDatas", ShowConditionDatas);
        fields.Add("HideConditionDatas", HideConditionDatas);
    }

    Conditions ShowConditionDatas;
    Conditions HideConditionDatas;

private:
    void OnCreate() override {
        Owner().SetActive(false);
        SetActiveWhen(_showSubscriber, ShowConditionDatas, true);
        SetActiveWhen(_hideSubscriber, HideConditionDatas, false);
    }

    void SetActiveWhen(ConditionSubscriber& subscriber, const Conditions& conditions, bool isActive) {
        if (!conditions.empty()) subscriber.Init(conditions, {}, [this, isActive] { Owner().SetActive(isActive); });
    }

    ConditionSubscriber _showSubscriber;
    ConditionSubscriber _hideSubscriber;
};
REGISTER_KIND(UpdateVisibilityView);

}  // namespace
}  // namespace game
