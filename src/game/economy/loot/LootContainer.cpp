/*
 * Carries a container from its saved state through collecting and, if it respawns, back to being
 * closed. `Init` binds the state, then either sets up the respawn timer or removes an object that
 * was opened for good. `Collect` lets the subclass give the reward and starts the timer, while the
 * saved flag may follow later, through `OnRewardGiven`.
 */
#include "game/economy/loot/LootContainer.h"

#include <stdexcept>

#include "engine/scene/SceneFields.h"
#include "game/framework/Helper.h"
#include "game/save/GameState.h"
#include "game/save/Guid.h"
#include "game/settings/Facade.h"

namespace game {

void LootContainer::Describe(Fields& fields) {
    fields.Add("_isInitManually", _isInitManually);
    fields.Add("_timeCollect", _timeCollect);
    fields.Add("_isRespawn", _isRespawn);
    fields.Add("_respawnTime", _respawnTime);
    fields.Add("_collectView", _collectView);
}

void LootContainer::OnCreate() {
    if (_isInitManually) Init(Facade::State().LootContainersState.GetOrCreateNewState(Id()));
}

void LootContainer::Init(LootContainerState& state) {
    _state = &state;
    Helper::SafeSetActive(_collectView, false);
    if (_isRespawn) {
        _respawnLogic.emplace(
            _respawnTime, state, [this] { return _isOpening; }, [this] { Respawn(); });
    } else if (state.IsOpened) {
        OnDestroyed.Raise(*this);
        Owner().Destroy();
    }
}

void LootContainer::StartCollect() {
    Helper::SafeSetActive(_collectView, true);
}

void LootContainer::EndCollect() {
    Helper::SafeSetActive(_collectView, false);
}

void LootContainer::Collect() {
    // Set before `GiveReward`, because `OnRewardGiven` does nothing without it, and because the
    // timer accepts it in place of `IsOpened`, which may still be false below.
    _isOpening = true;
    GiveReward();
    OnCollect.Raise(*this);
    if (_respawnLogic) _respawnLogic->TryStartRespawn();
}

bool LootContainer::AlwaysCollect() const {
    return _state && _state->IsOpened;
}

const std::string& LootContainer::Id() const {
    const Guid* guid = Get<Guid>();
    if (!guid) throw std::runtime_error("a loot container needs a Guid beside it");
    return guid->Id();
}

void LootContainer::Respawn() {
    _state->IsOpened = false;
    Owner().SetActive(true);
}

void LootContainer::OnRewardGiven() {
    // An opening that bypasses `Collect` leaves `_isOpening` false and so changes no state.
    if (_isOpening && _state) _state->IsOpened = true;
}

}  // namespace game
