#include "game/battle/equipment/TriggerAnimatorHolder.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace game {

void TriggerAnimatorHolder::Init(Ref<Animator> animator, TriggerAnimationDatas datas) {
    _animator = animator;
    _datas = datas;
}

void TriggerAnimatorHolder::SetTrigger(std::string_view name) {
    const auto isListed = [this](std::string_view trigger) {
        return std::ranges::any_of(_datas,
                                   [&](const TriggerAnimationData& data) { return data.TriggerName == trigger; });
    };
    // The family's other triggers are reset and this one is set. Resetting a trigger that is not set does nothing, so
    // only the animator's set triggers, seldom more than one, are looked up in the family, where a walk of the family
    // would reset each of its half a dozen by name. Resets keep the order of the rest and a set trigger goes last, so
    // the animator is left as that walk would leave it, order and all.
    // A holder with no family yet, and so perhaps no animator, touches none.
    if (!_datas.empty()) {
        _animator->ResetTriggersIf([&](std::string_view trigger) { return trigger != name && isListed(trigger); });
    }
    if (isListed(name)) {
        _animator->SetTrigger(name);
    } else {
        Log::Error("data is null for trigger = {}", name);
    }
}

}  // namespace game
