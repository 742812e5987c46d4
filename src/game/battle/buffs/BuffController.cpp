/*
 * Holds the buffs that run in this scene and keeps them in step with their saved records. Init
 * rebuilds them from those records, and both ways of adding end in the overload that takes a Buff,
 * which lists it, activates it and raises OnBuffAdded. Update looks for finished ones, and
 * TryEndBuff deactivates a buff, takes it off the list, purges old records and raises OnBuffEnded.
 */
#include "game/battle/buffs/BuffController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/buffs/DroneBuff.h"
#include "game/battle/buffs/PlayerBuff.h"
#include "game/battle/buffs/PlayerWeaponBuff.h"
#include "game/battle/buffs/RobotBuff.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(BuffController);

namespace {

BuffsState& Saved() {
    return Facade::State().GeneralBuffsState;
}

bool IsForPlayer(const BuffAsset& asset) {
    return asset.Is<PlayerBuffAsset>() || asset.Is<PlayerWeaponBuffAsset>();
}

}  // namespace

// Gives the asset of the first match in the order of adding, or null. The Has methods turn that
// pointer into a bool.
template <class Test>
const BuffAsset* BuffController::FindActive(Test test) const {
    const auto found = std::ranges::find_if(_buffs, [&](const auto& buff) { return test(buff->BuffAsset()); });
    return found == _buffs.end() ? nullptr : &(*found)->BuffAsset();
}

void BuffController::Init() {
    InitBuffs();
    TryEndBuffs();
}

void BuffController::InitBuffs() {
    // They are gathered first and activated later, because an activation that ends other buffs
    // purges BuffStates, which this loop walks. A record whose id has no asset is passed over and
    // stays in the save.
    std::vector<std::shared_ptr<Buff>> saved;
    for (const auto& [id, state] : Saved().BuffStates) {
        if (const BuffAsset* asset = AssetsManager::TryGetBuffAsset(id)) {
            saved.push_back(CloneFactory::CreateBuff(*asset, state));
        }
    }
    // A robot comes last, so that it again ends the buffs it cut short, whose records may still be there.
    std::ranges::stable_partition(saved,
                                  [](const auto& buff) { return !buff->BuffAsset().template Is<RobotBuffAsset>(); });
    for (const auto& buff : saved) AddBuff(buff);
}

void BuffController::AddBuff(const BuffAsset& asset) {
    // This is asked before the record is touched. A drone may still fly after its end time, and
    // the reset below would wipe the record it is using.
    if (!CheckNotActive(asset)) return;
    const std::shared_ptr<BuffState> state = Saved().TryGetOrCreateNew(asset.Id);
    // A record that is over starts afresh, losing its old end time and Value, while one with time
    // left is resumed. If it ended at 1000 and it is now 1200, a Duration of 60 gives a new end of
    // 1260 once the buff stamps it.
    if (state->IsOver()) *state = {};
    AddBuff(CloneFactory::CreateBuff(asset, state));
}

// Its own copy keeps the buff alive should `Activate` take it off the list again.
void BuffController::AddBuff(std::shared_ptr<Buff> buff) {  // NOLINT(performance-unnecessary-value-param)
    if (!CheckNotActive(buff->BuffAsset())) return;
    // It is listed before Activate, so code that runs during the activation already finds it
    // active.
    _buffs.push_back(buff);
    buff->Activate();
    OnBuffAdded.Raise(buff->BuffAsset());
}

bool BuffController::CheckNotActive(const BuffAsset& asset) const {
    if (!HasBuff(asset)) return true;
    Log::Error("BuffController: the buff {} is active already", asset.Id);
    return false;
}

bool BuffController::TryEndBuff(Buff& buff, bool isForce) {
    // A buff that is no longer listed gives false, so ending the same one twice does nothing the
    // second time.
    const auto active = std::ranges::find(_buffs, &buff, &std::shared_ptr<Buff>::get);
    if (active == _buffs.end() || !(isForce || buff.IsFinished())) return false;

    // This copy keeps the buff alive after it leaves the list. It is erased by value, not through
    // `active`, which would be invalid if Deactivate had changed the list.
    const std::shared_ptr<Buff> ending = *active;
    ending->Deactivate();
    std::erase(_buffs, ending);
    // A drone outlives its time, and its record must outlive the purges that others' ends make while it flies.
    std::vector<const BuffState*> inUse;
    for (const auto& running : _buffs) inUse.push_back(&running->State());
    Saved().TryRemoveOldBuffs(inUse);
    NotifyOnBuffEnded();
    return true;
}

void BuffController::TryEndBuffs() {
    // The loop walks a copy, since TryEndBuff erases from _buffs; the copy also keeps the buffs
    // not yet reached alive.
    for (const auto& buff : std::vector(_buffs)) TryEndBuff(*buff, /*isForce=*/false);
}

void BuffController::EndAllPlayerBuffs() {
    for (const auto& buff : std::vector(_buffs)) {
        if (IsForPlayer(buff->BuffAsset())) TryEndBuff(*buff, /*isForce=*/true);
    }
}

bool BuffController::CanAddBuff(const BuffAsset& asset) const {
    if (asset.Is<DroneBuffAsset>()) return !HasBuff(asset);
    if (HasBuffByType(typeid(asset))) return false;
    return !IsForPlayer(asset) || !HasRobotBuff();
}

bool BuffController::HasBuff(const BuffAsset& asset) const {
    // Assets are compared by address, so another asset with equal fields does not count.
    return FindActive([&](const BuffAsset& active) { return &active == &asset; });
}

bool BuffController::HasBuffById(std::string_view id) const {
    return FindActive([&](const BuffAsset& active) { return active.Id == id; });
}

// This matches the exact class, so a class derived from it does not count, whereas Is() would
// accept one.
bool BuffController::HasBuffByType(const std::type_info& assetType) const {
    return FindActive([&](const BuffAsset& active) { return typeid(active) == assetType; });
}

bool BuffController::HasPlayerBuff() const {
    return HasBuffByType(typeid(PlayerBuffAsset));
}

bool BuffController::HasRobotBuff() const {
    return HasBuffByType(typeid(RobotBuffAsset));
}

const CloneBuffAsset* BuffController::TryGetActiveCloneBuffAsset() const {
    // The cast holds because the test has already checked the class, and a null stays null.
    return static_cast<const CloneBuffAsset*>(
        FindActive([](const BuffAsset& active) { return active.Is<CloneBuffAsset>(); }));
}

// This is the end time itself, not the time left. A record that is over but not yet purged still
// gives its past end.
std::optional<std::int64_t> BuffController::TryGetCurrentBuffReloadTime(const BuffAsset& asset) const {
    const std::shared_ptr<BuffState> state = Saved().TryGet(asset.Id);
    return state ? std::optional(state->EndTime) : std::nullopt;
}

}  // namespace game
