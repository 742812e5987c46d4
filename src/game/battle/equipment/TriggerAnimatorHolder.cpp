#include "game/battle/equipment/TriggerAnimatorHolder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace game {

void TriggerAnimatorHolder::Init(Ref<Animator> animator, TriggerAnimationDatas datas) {
    _animator = animator;
    _datas = datas;
}

void TriggerAnimatorHolder::SetTrigger(std::string_view name) {
    bool isListed = false;
    for (const TriggerAnimationData& data : _datas) {
        if (data.TriggerName == name) {
            _animator->SetTrigger(name);
            isListed = true;
        } else {
            _animator->ResetTrigger(data.TriggerName);
        }
    }
    if (!isListed) Log::Error("data is null for trigger = {}", name);
}

}  // namespace game
