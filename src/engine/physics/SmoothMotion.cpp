/*
 * Keeps the positions after the last two steps and displays a blend of them. `BeginStep` puts the
 * true position back, so that the blend never feeds into the simulation.
 */
#include "engine/physics/SmoothMotion.h"

#include "engine/scene/Roster.h"

namespace engine {
namespace {

constexpr float LongestGlide = 2;  ///< In one step.

}  // namespace

REGISTER_KIND(SmoothMotion);

void SmoothMotion::OnEnable() {
    _previous = _current = _shown = Owner().LocalPosition();
    Roster<SmoothMotion>::Add(*this);
}

void SmoothMotion::OnDisable() {
    Roster<SmoothMotion>::Remove(*this);
}

void SmoothMotion::NoticeTeleport() {
    // A position other than the one last shown was set from outside. Both ends take it, so nothing
    // glides there.
    if (Owner().LocalPosition() != _shown) _previous = _current = Owner().LocalPosition();
}

void SmoothMotion::BeginStep() {
    _previous = _current;
    Put(_current);
}

void SmoothMotion::EndStep() {
    _current = Owner().LocalPosition();
    if (glm::distance(_previous, _current) > LongestGlide) _previous = _current;
}

void SmoothMotion::Show(float fraction) {
    // From 0 to 1 at fraction 0.25 it shows 0.25.
    _shown = Lerp(_previous, _current, fraction);
    Put(_shown);
}

void SmoothMotion::Put(Vec3 position) {
    if (Owner().LocalPosition() != position) Owner().SetLocalPosition(position);
}

}  // namespace engine
