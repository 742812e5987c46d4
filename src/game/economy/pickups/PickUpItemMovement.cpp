/*
 * Throws a pick-up out in hops or flies it to an object. Each start stores an end action and a
 * fresh logic object in one shared pair of fields, and `Update` drives that logic until it reports
 * its end. `OnEndMoving` then empties the pair and runs the action, which may itself start the
 * next movement.
 */
#include "game/economy/pickups/PickUpItemMovement.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/economy/pickups/MovingParabolaLogic.h"
#include "game/economy/pickups/MovingToPointLogic.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(PickUpItemMovement);

void PickUpItemMovement::Describe(Fields& fields) {
    fields.Add("_useGeneralSetting", _useGeneralSetting);
    fields.Add("_data", _data);
}

Vec3 PickUpItemMovement::GroundPoint(Vec3 position) {
    return {position.x, Facade::Settings().DefaultPickUpGroundPosY, position.z};
}

const PickUpItemMovementData& PickUpItemMovement::Data() const {
    // The choice is made at each call, so the flag decides between shared and own values on every
    // read.
    return _useGeneralSetting ? Facade::Settings().PickUpItemMovementData : _data;
}

void PickUpItemMovement::MoveInParabola(Vec3 end, float height, float time, Action onEndMoving) {
    _onEndMoving = std::move(onEndMoving);
    auto logic = std::make_shared<MovingParabolaLogic>(Owner());
    logic->MoveTime(end, height, time);
    _movingLogic = std::move(logic);
}

void PickUpItemMovement::MoveToPoint(Ref<Object> end, float time, Action onEndMoving) {
    _onEndMoving = std::move(onEndMoving);
    auto logic = std::make_shared<MovingToPointLogic>(Owner());
    logic->MoveTime(end, time);
    _movingLogic = std::move(logic);
}

void PickUpItemMovement::MoveToCollector(Ref<Object> to, Action onMoveEnded) {
    MoveToPoint(to, Data().MoveToCollectorTime, std::move(onMoveEnded));
}

void PickUpItemMovement::LaunchRandom(Vec3 ground) {
    const Vec3 offset = Helper::GetCircleScatterOffset(Data().MinFirstScatterRadius, Data().MaxFirstScatterRadius);
    // Drawn once and kept, since the bounce scales this same height.
    const float height = DrawHeight();
    const float time = Data().FirstScatterFlightTime;
    const float bounce = Data().SecondFromFirstScatterPercent;
    // The action runs after this method has returned, so it holds copies of the locals. With an
    // offset 2 long, height 2, time 1 and bounce 0.25, the second arc ends 2.5 from `ground`,
    // rises 0.5 and takes 0.25.
    MoveInParabola(ground + offset, height, time,
                   [=, this] { MoveInParabola(ground + offset * (1 + bounce), height * bounce, time * bounce, {}); });
}

void PickUpItemMovement::LaunchRandom(Vec3 ground, Vec3 clampCenterPosition, float angle) {
    const Vec3 offset = Helper::GetCircleOffset(ground, clampCenterPosition, angle, Data().MinFirstScatterRadius,
                                                Data().MaxFirstScatterRadius);
    MoveInParabola(ground + offset, DrawHeight(), Data().FirstScatterFlightTime, {});
}

void PickUpItemMovement::Update(float delta) {
    // The copy keeps the logic alive while its own end drops it.
    if (const auto logic = _movingLogic) logic->DoUpdate(delta, [this] { OnEndMoving(); });
}

void PickUpItemMovement::OnEndMoving() {
    // Both fields are emptied before the action runs. A bounce started by the action fills them
    // again, and clearing them afterwards would wipe it out.
    _movingLogic = nullptr;
    if (const Action onEndMoving = std::exchange(_onEndMoving, {})) onEndMoving();
}

float PickUpItemMovement::DrawHeight() const {
    return Random().Range(Data().MinFirstScatterHeight, Data().MaxFirstScatterHeight);
}

}  // namespace game
