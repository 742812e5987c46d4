/*
 * Turns damage to a mining object into items for the player's side. `Init` builds the health, its
 * bar and the target data and subscribes to the health's events; `StartRespawn` revives the object
 * and shows it later. From then on, hits arrive in `OnGetDamage` and the last one in `OnDie`, and
 * `_isGiveResourcesByDamage` decides which of the two pays the main resource. Fractions of items
 * are carried from hit to hit in running sums.
 */
#include "game/economy/mining/MiningObject.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/damage/DamageManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/pickups/KillRewardManager.h"
#include "game/framework/CoroutineController.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/hud/HealthBar.h"
#include "game/ui/hud/ResourceCounter.h"

namespace game {
namespace {

/// Adds to a running sum, and takes its whole part out of it.
template <class Number>
Number TakeWhole(Number& fraction, Number gain) {
    // With a factor of 0.25 and hits of 5, the first hit makes 1.25, pays 1 and keeps 0.25; the
    // second makes 1.5, pays 1 and keeps 0.5.
    fraction += gain;
    const Number whole = std::floor(fraction);
    fraction -= whole;
    return whole;
}

}  // namespace

REGISTER_KIND(MiningObject);

void MiningDropData::Describe(Fields& fields) {
    fields.Add("ItemAsset", ItemAsset);
    fields.Add("FactorItemToDamage", FactorItemToDamage);
}

void MiningObject::Describe(Fields& fields) {
    fields.Require("_itemAsset", _itemAsset);
    fields.Add("_maxHp", _maxHp);
    fields.Check("_maxHp", _maxHp > 0, "must be above 0");
    fields.Add("_dropDatas", _dropDatas);
    fields.Add("_dummySpawnItems", _dummySpawnItems);
    fields.Add("_resourceCounterPoint", _resourceCounterPoint);
    fields.Add("_healthBarPoint", _healthBarPoint);
    fields.Add("_moveCollider", _moveCollider);
    fields.Add("_reflectDamageData", _reflectDamageData);
    fields.Add("_isGiveResourcesByDamage", _isGiveResourcesByDamage);
    fields.Add("_dieResourceCount", _dieResourceCount);
}

void MiningObject::Init() {
    Validate();
    const auto health = std::make_shared<Health>();
    Ref<Object> canvas;
    HealthBar& bar = CloneFactory::CreateEnemyHealthBar(_healthBarPoint.Get(), /*hideWithoutDamage=*/false, canvas);
    health->Init(HealthBarHolder(bar, false, false, health.get(), health.get()));

    // Must come before the reflect logic below, which takes `_data`. The data shares ownership of
    // the health, so `health` may go out of scope here.
    _data = std::make_shared<MiningData>(health, this);
    _data->SetCenterPoint(Owner());
    _data->SetBuffPoint(Owner());
    Listen(health->OnGetDamage, [this](const Target& from, float damage) { OnGetDamage(from, damage); });
    Listen(health->OnDie, [this](const Target& from) { OnDie(from); });
    health->SetBaseMaxHp(_maxHp);
    health->SetReflectDamageLogic(ReflectDamageLogic(_data, _reflectDamageData));
    _resourceCounter = CloneFactory::CreateResourceCounter(_resourceCounterPoint.Get());
    UpdateVisibility(false);
}

void MiningObject::StartRespawn(float delay, float newHp) {
    _isForceHide = false;
    _data->Health().Respawn(newHp);
    // One sum for each entry of `_dropDatas`, at the same index. Fractions left over from the
    // previous life are dropped here. Until the first call the list is empty, so `DropItems` has
    // nothing to go through.
    _currentItems.assign(_dropDatas.size(), 0);
    _currentItemCount = 0;
    // The routine runs on the controller and not on this object, which is normally hidden while it
    // waits.
    CoroutineController::Instance().StartChildCoroutine(ShowAfter(this, delay));
}

Routine MiningObject::ShowAfter(Ref<MiningObject> self, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // The object may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (self) self->Respawn();
}

void MiningObject::ForceHide() {
    if (!_data || _data->Health().IsDie()) return;
    // Set before the call below, so that damage or death reported by it finds `IsPaid` false. It
    // stays set until the next `StartRespawn`.
    _isForceHide = true;
    DamageManager::ForceHideMiningObject(*_data);
}

Vec3 MiningObject::SpawnItemsPoint() const {
    // Without a dummy, items come from one unit above the centre point. That path needs `_data`,
    // so call it after `Init`.
    return _dummySpawnItems ? _dummySpawnItems->Position() : _data->CenterPoint()->Position() + Vec3(0, 1, 0);
}

Vec3 MiningObject::GetAttackPosition(Vec3 from) const {
    // Attackers aim at the nearest point of the collider, so a wide rock can be hit from its edge;
    // without a collider they aim at the object's origin.
    return _moveCollider ? _moveCollider->ClosestPoint(from) : Position();
}

void MiningObject::Validate() {
    if (!_moveCollider) Helper::LogError(Owner(), "Move collider is null.");
}

void MiningObject::OnDestroy() {
    // Only `Init` sets `_data`, so a null here means that the owner never called it.
    if (!_data) Log::Error("Not init mining object = {}", Owner().Name());
}

void MiningObject::OnGetDamage(const Target& from, float damage) {
    // In the other mode a hit pays nothing at all, neither the main resource nor the extra drops.
    if (!_isGiveResourcesByDamage || !IsPaid(from)) return;
    GiveResource(damage);
    if (damage > 0) DropItems(damage);
}

void MiningObject::OnDie(const Target& from) {
    UpdateVisibility(false);
    // It shows while hit points are missing, so it would stay behind, empty.
    if (const Ref<HealthBar>& bar = _data->Health().HealthBarHolder()->HealthBar()) bar->Hide();
    // The whole amount comes at once here. A `_dieResourceCount` of 12.5 pays 12, and the
    // remaining half is cleared by the next `StartRespawn`.
    if (!_isGiveResourcesByDamage && IsPaid(from)) GiveResource(_dieResourceCount);
}

bool MiningObject::IsPaid(const Target& from) const {
    return !_isForceHide && Helper::IsPlayerSide(from.get());
}

void MiningObject::GiveResource(double count) {
    // The main resource goes straight into the inventory, unlike the extra drops, which are
    // scattered in the world. A hit of 0.5 on an empty sum passes on a count of 0 and keeps the
    // half.
    const ItemInstance item{_itemAsset, TakeWhole(_currentItemCount, count)};
    InventoryManager::AddToItem(item);
    _resourceCounter->UpdateCounter(item, /*isClear=*/false);
}

void MiningObject::DropItems(float damage) {
    std::vector<ItemInstance> items;
    for (std::size_t index = 0; index < _currentItems.size(); ++index) {
        const MiningDropData& drop = _dropDatas[index];
        // An entry without an item is skipped, but it keeps its place so that the indices of both
        // lists still match.
        if (!drop.ItemAsset) continue;
        const float whole = TakeWhole(_currentItems[index], drop.FactorItemToDamage * damage);
        if (whole > 0) items.push_back({drop.ItemAsset, whole});
    }
    // Small hits often complete no item; their fractions are already stored, so nothing is lost by
    // leaving here.
    if (items.empty()) return;
    KillRewardManager::AddKillReward(
        KillRewardManager::CreateKillRewardData(std::move(items), Facade::Settings().MiningItemsPerRewardCount),
        SpawnItemsPoint(), Position());
}

}  // namespace game
