/*
 * Starts arena events at random, one at a time, on a repeating countdown. Init builds the events
 * from their data, Update advances them and the countdown, and TryStartEvent draws one by weight
 * from those that are ready.
 */
#include "game/battle/events/ArenaEventController.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(ArenaEventController);

void ArenaEventController::Describe(Fields& fields) {
    fields.Add("_useCooldawn", _useCooldawn);
    fields.Add("_useAfterCannonCooldawn", _useAfterCannonCooldawn);
    fields.Add("_activateCondition", _activateCondition);
    fields.Add("_arenaEventDatas", _arenaEventDatas);
}

void ArenaEventController::Init() {
    _conditionSubscriber.Init(_activateCondition, {}, {});
    // Starts with a full countdown, so no event comes at once.
    _tryToUseTime = _useCooldawn;
    for (const auto& data : _arenaEventDatas) {
        if (data) _arenaEvents.push_back(data->CreateArenaEvent());
    }
}

void ArenaEventController::Update(float delta) {
    if (!IsAvailable()) return;
    // Events go before the draw, so one that ends in this frame already leaves room for the next.
    for (const auto& event : _arenaEvents) event->DoUpdate(delta);

    _tryToUseTime -= delta;
    if (_tryToUseTime > 0) return;
    const bool isDuringShot = CannonShotController::Instance().IsDuringShot();
    // The countdown restarts whether or not an event starts. A try that falls during a shot, or
    // while another event runs, is lost and not queued.
    _tryToUseTime = isDuringShot ? _useAfterCannonCooldawn : _useCooldawn;
    if (!isDuringShot) TryStartEvent();
}

void ArenaEventController::OnDestroy() {
    for (const auto& event : _arenaEvents) event->Clear(/*onDestroy=*/true);
}

void ArenaEventController::TryStartEvent() {
    if (std::ranges::any_of(_arenaEvents, &ArenaEvent::IsActivate)) return;
    std::vector<ArenaEvent*> ready;
    for (const auto& event : _arenaEvents) {
        if (event->IsReady()) ready.push_back(event.get());
    }
    // Nothing is drawn when no event is ready, and the field is left alone until the next try.
    if (ArenaEvent* const* drawn = Helper::GetRandomByWeight(ready)) (*drawn)->Activate();
}

}  // namespace game
