/*
 * Keeps a source's playing state as an end time and a count, and lists the source in the roster
 * while it is enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneFields.h"

namespace engine {

REGISTER_KIND(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Require("clip", _clip);
    fields.Add("loop", _loop);
    fields.Add("volume", _volume);
    fields.Check("volume", _volume >= 0 && _volume <= 1, "must be from 0 to 1");
}

void AudioSource::Play() {
    if (!_clip || !IsEnabled() || !Owner().IsActive()) return;
    // Counts up even while it plays, which is how `AudioDevice` notices a restart.
    ++_playCount;
    _endTime = Time::UnscaledNow() + _clip->Length();
}

bool AudioSource::IsPlaying() const {
    // A loop plays on past its end time until `Stop` clears it.
    return _endTime && (_loop || !Time::HasReached(*_endTime, true));
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Add(*this);
}

void AudioSource::OnDisable() {
    Stop();
    Roster<AudioSource>::Remove(*this);
}

}  // namespace engine
