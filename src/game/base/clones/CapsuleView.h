#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/battle/equipment/ArmorAndWeaponLogic.h"
#include "game/framework/IGetUnlocked.h"
#include "game/scene/CustomEffectData.h"

namespace game {

class CapsuleBuildingView;
class SpawnCloneData;
struct CloneBuffAsset;

/// Shows, inside a capsule that is unlocked, the clone that it will make next.
class CapsuleView : public Component, public IGetUnlocked {
public:
    void Describe(Fields& fields) override;

    /// Comes before everything else.
    void Init();
    void Unlock(bool showUnlockEffect);
    bool GetIsUnlocked() const override { return _isUnlocked; }

    void SetSpawnCloneData(std::shared_ptr<const SpawnCloneData> spawnCloneData);
    void UpdateCloneView();

    /// Null takes the icon away. It may come before `Init`.
    void ShowBuffIcon(const CloneBuffAsset* asset) const;
    void Clear() { _upgrades.Unsubscribe(); }

private:
    void OnDestroy() override { Clear(); }

    void UpdateCloneViewIfUnlocked();

    Ref<Object> _armorParent;
    CustomEffectData _unlockEffectData;
    Ref<CapsuleBuildingView> _view;
    CloneTargetType _cloneTargetType = CloneTargetType::None;

    ArmorAndWeaponLogic _armorAndWeaponLogic;
    std::shared_ptr<const SpawnCloneData> _spawnCloneData;
    bool _isUnlocked = false;
    Subscription _upgrades;
};

}  // namespace game
