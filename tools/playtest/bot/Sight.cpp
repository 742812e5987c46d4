/*
 * Counts the living arena units whose position falls within the main camera's picture. Whatever is
 * not on the player's side counts as an enemy, a boss included.
 */
#include "playtest/bot/Sight.h"

#include "engine/render/Camera.h"
#include "game/battle/units/CloneController.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/IPositionHolder.h"

namespace playtest {

namespace {

bool IsInPicture(const engine::Camera& camera, engine::Vec3 point) {
    const engine::Vec3 viewport = camera.WorldToViewport(point);
    // The picture spans 0 to 1 both ways. Depth is tested too, as a point behind the camera can
    // project into that range: (0.5, 0.5, -3) is rejected.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

Sight Sight::OfTheArena() {
    Sight sight;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return sight;
    for (const auto& unit : game::CloneController::Instance().GetUnits(game::TeleportDestinationType::Arena)) {
        // The order matters: the holder is used only after the unit is known to have one.
        if (unit->Health().IsDie() || !unit->HasPositionHolder() ||
            !IsInPicture(*camera, unit->PositionHolder().GetPosition()))
            continue;
        if (unit->CloneSide() == game::CloneSide::Player) {
            ++sight.friends;
        } else {
            ++sight.enemies;
            sight.hasBoss = sight.hasBoss || unit->CloneSide() == game::CloneSide::Boss;
        }
    }
    return sight;
}

}  // namespace playtest
