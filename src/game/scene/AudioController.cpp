/*
 * Plays and stops sources described by content, asking the saved settings before each start. A
 * source that is already playing goes on when its switch is turned off, until someone calls for a
 * stop.
 */
#include "game/scene/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneFields.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(AudioController);

namespace {

bool IsSwitchedOn(AudioSourceType type) {
    const SettingsState& settings = Facade::State().SettingsState;
    if (type == AudioSourceType::Music) return settings.IsMusicActive;
    if (type == AudioSourceType::Sound) return settings.IsSoundActive;
    // A source of type `None`, the default, obeys neither switch and may play whatever the player
    // chose.
    return true;
}

}  // namespace

void AudioSourceData::Describe(Fields& fields) {
    fields.Add("AudioSource", AudioSource);
    fields.Add("AudioSourceType", AudioSourceType);
}

void AudioController::Describe(Fields& fields) {
    fields.Add("_ambientAudio", _ambientAudio);
}

void AudioController::TryStartSound(const AudioSourceData& data) {
    if (data.AudioSource && IsSwitchedOn(data.AudioSourceType)) data.AudioSource->Play();
}

void AudioController::TryStopSound(const AudioSourceData& data) {
    // Ignores the switches, so that a source started before its switch went off can still be
    // stopped.
    if (data.AudioSource) data.AudioSource->Stop();
}

}  // namespace game
