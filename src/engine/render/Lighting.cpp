/*
 * Keeps the running `Lighting` components in a roster that they join on enabling and leave on
 * disabling, and answers `Current` from its last entry; the fog lives apart from them.
 */
#include "engine/render/Lighting.h"

#include "engine/content/Fields.h"
#include "engine/scene/Roster.h"

namespace engine {

REGISTER_KIND(Lighting);

Atmosphere Lighting::Current() {
    const auto running = Roster<Lighting>::All();
    // Returned by value, so it stays valid when the component goes.
    return running.empty() ? Atmosphere{} : running.back()->_atmosphere;
}

const Fog& Lighting::GetFog() {
    // The very object that `SetFog` overwrites, so a kept reference shows later changes.
    return PerLaunch<Fog>();
}

void Lighting::SetFog(const Fog& fog) {
    PerLaunch<Fog>() = fog;
}

void Lighting::Describe(Fields& fields) {
    fields.Add("sunAngles", _atmosphere.sunAngles);
    fields.Add("sun", _atmosphere.sun);
    fields.Add("fill", _atmosphere.fill);
    fields.Add("bounce", _atmosphere.bounce);
    fields.Add("sky", _atmosphere.sky);
    const float pitch = _atmosphere.sunAngles.x;
    fields.Check("sunAngles", pitch >= 10 && pitch <= 90, "the pitch must be from 10 to 90 degrees");
}

void Lighting::OnEnable() {
    Roster<Lighting>::Add(*this);
}

void Lighting::OnDisable() {
    Roster<Lighting>::Remove(*this);
}

}  // namespace engine
