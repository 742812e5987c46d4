/*
 * Starts the same morph on each entry in turn and waits that entry's Time before the next, without
 * waiting for the pass itself.
 */
#include "game/base/morph/GunMorpherSequence.h"

#include "engine/scene/SceneFields.h"
#include "game/base/morph/GunMorpher.h"

namespace game {

REGISTER_KIND(GunMorpherSequence);

void GunMorpherData::Describe(Fields& fields) {
    fields.Require("GunMorpher", GunMorpher);
    fields.Add("Time", Time);
}

void GunMorpherSequence::Describe(Fields& fields) {
    fields.Add("Datas", Datas);
}

void GunMorpherSequence::StartMorphFire() {
    StartRoutine(Play(&GunMorpher::MorphFire));
}

void GunMorpherSequence::StartMorphGather() {
    StartRoutine(Play(&GunMorpher::MorphGather));
}

float GunMorpherSequence::GetSequenceTime() const {
    float total = 0;
    // Times of 0.2, 0.2 and 0.5 give 0.9, though a last pass of 1 s, begun at 0.4, ends at 1.4.
    for (const GunMorpherData& data : Datas) total += data.Time;
    return total;
}

Routine GunMorpherSequence::Play(Routine (GunMorpher::*morph)()) {
    // The loop stays open across the waits, so Datas must not be resized while a sequence plays.
    for (const GunMorpherData& data : Datas) {
        StartRoutine(((*data.GunMorpher).*morph)());
        co_await Seconds(data.Time);
    }
}

}  // namespace game
