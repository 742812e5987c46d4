#pragma once

#include "game/framework/Singleton.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Which of the player's switches a source obeys.
enum class AudioSourceType { None = 0, Sound = 1, Music = 2 };

struct AudioSourceData {
    void Describe(Fields& fields);

    Ref<engine::AudioSource> AudioSource;
    game::AudioSourceType AudioSourceType = game::AudioSourceType::None;
};

/// Starts the scene's sounds if the saved switches allow it. It does not watch the switches.
class AudioController : public Singleton<AudioController> {
public:
    void Describe(Fields& fields) override;

    /// Both skip a record without a source.
    void TryStartSound(const AudioSourceData& data);
    void TryStopSound(const AudioSourceData& data);

    void PlayAmbientAudio() { TryStartSound(_ambientAudio); }
    void StopAmbientAudio() { TryStopSound(_ambientAudio); }

private:
    AudioSourceData _ambientAudio;
};

}  // namespace game
