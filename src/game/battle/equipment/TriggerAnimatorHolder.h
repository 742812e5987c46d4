#pragma once

#include <span>

#include "engine/core/Ref.h"
#include "game/battle/ai/IAnimatorHolder.h"
#include "game/battle/equipment/TriggerAnimationData.h"

namespace game {

/// One of the lists of the general settings, which live for the launch.
using TriggerAnimationDatas = std::span<const TriggerAnimationData>;

/// Lets only one of a family's triggers be set at a time.
class TriggerAnimatorHolder : public IAnimatorHolder, public Tracked {
public:
    void Init(Ref<Animator> animator, TriggerAnimationDatas datas);

    Animator* GetAnimator() const override { return _animator.Get(); }

    /// A name that is not in the list is logged as an error.
    void SetTrigger(std::string_view name) override;

private:
    Ref<Animator> _animator;
    TriggerAnimationDatas _datas;
};

}  // namespace game
