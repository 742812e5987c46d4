#pragma once

#include "engine/core/Ref.h"
#include "game/battle/abilities/AgentAbility.h"

namespace game {

class AbstractPickUpItem;

struct CollectPickUpItemAbilityData : WalkingAbilityData {
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateImplementation(AbilityUnitAI& ai) const override;

    float CheckRadius = 10;
    float CollectRadius = 1;
};

/// Goes for the nearest drop on the arena, which is then lost to the player.
class CollectPickUpItemAbility : public ChasingAbility {
public:
    CollectPickUpItemAbility(AbilityUnitAI& context, const CollectPickUpItemAbilityData& data)
        : ChasingAbility(context, data), _data(data) {}

    /// Keeps the item that it finds.
    bool IsAvailable() override { return IsAlive() && TryFindItem(); }
    bool IsPlay() override { return IsAlive() && _item; }
    void Play() override;
    void DoUpdate(float) override { UpdatePosition(); }
    void Clear(bool onDestroy) override;

private:
    bool TryFindItem();
    void UpdatePosition();

    const CollectPickUpItemAbilityData& _data;
    Ref<AbstractPickUpItem> _item;
};

}  // namespace game
