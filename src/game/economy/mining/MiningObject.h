#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/units/IValidate.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/mining/MiningData.h"

namespace game {

class ResourceCounter;

struct MiningDropData {
    void Describe(Fields& fields);

    const game::ItemAsset* ItemAsset = nullptr;
    float FactorItemToDamage = 1;  ///< Items for each point of damage.
};

/// A rock that pays the player's side for hitting it. Its owner initialises it, and decides when it stands.
class MiningObject : public Component, public IPositionHolder, public IValidate {
public:
    void Describe(Fields& fields) override;

    /// Leaves it dead and hidden.
    void Init();

    /// It is alive at once, and shows after `delay` scaled seconds.
    void StartRespawn(float delay, float newHp);
    void Respawn() { UpdateVisibility(true); }

    /// Uses it up without paying anyone.
    void ForceHide();
    void UpdateVisibility(bool isVisible) { Owner().SetActive(isVisible); }
    bool IsVisible() const { return Owner().IsActiveSelf(); }

    /// Null until it is initialised.
    const std::shared_ptr<MiningData>& Data() const { return _data; }
    ItemInstance DieResourceCount() const { return {_itemAsset, _dieResourceCount}; }
    Vec3 SpawnItemsPoint() const;

    Vec3 GetForward() const override { return Owner().Forward(); }
    Object& GetTransform() const override { return Owner(); }
    Vec3 GetPosition() const override { return Position(); }
    Vec3 GetAttackPosition(Vec3 from) const override;
    void SetPosition(Vec3 newPosition) override { Owner().SetPosition(newPosition); }
    void Validate() override;

private:
    void OnDestroy() override;

    static Routine ShowAfter(Ref<MiningObject> self, float delay);
    void OnGetDamage(const Target& from, float damage);
    void OnDie(const Target& from);
    bool IsPaid(const Target& from) const;
    void GiveResource(double count);
    void DropItems(float damage);

    const ItemAsset* _itemAsset = nullptr;
    float _maxHp = 10;
    std::vector<MiningDropData> _dropDatas;
    Ref<Object> _dummySpawnItems;
    Ref<Object> _resourceCounterPoint;
    Ref<Object> _healthBarPoint;
    Ref<Collider> _moveCollider;  ///< What attackers measure their reach to.
    ReflectDamageData _reflectDamageData;
    bool _isGiveResourcesByDamage = true;  ///< An item for each point of damage; else `_dieResourceCount` at the end.
    double _dieResourceCount = 0;

    std::shared_ptr<MiningData> _data;
    Ref<ResourceCounter> _resourceCounter;
    bool _isForceHide = false;
    // The fractions that are earned and not yet paid: of the resource, and of each drop.
    double _currentItemCount = 0;
    std::vector<float> _currentItems;
};

using MiningObjectList = std::vector<Ref<MiningObject>>;

}  // namespace game
