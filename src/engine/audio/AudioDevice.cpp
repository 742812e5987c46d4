/*
 * Plays the scene's audio sources through SDL_mixer. Once a frame the mixer compares its channels
 * with the sources: it first fades out what no longer matches, then starts what should be heard
 * and is not. Nothing flows back to the sources, which keep their own time. Samples are
 * synthesised in the background and kept for as long as the mixer lives.
 */
#include "engine/audio/AudioDevice.h"

#include <array>
#include <chrono>
#include <future>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

constexpr int ChannelCount = 8;
constexpr int BufferFrames = 1024;
/// A loop begins and ends in the middle of its sound, so it is faded.
constexpr int LoopFadeInMilliseconds = 1200;
constexpr int FadeOutMilliseconds = 250;

/// A clip's samples, made in the background.
class Recording {
public:
    // The thread holds a reference, so the clip must outlive the work. Destroying the future waits
    // for it to finish.
    explicit Recording(const AudioClip& clip)
        : _pending(std::async(std::launch::async, [&clip] { return clip.Synthesise(); })) {}

    /// Null until the samples are there.
    Mix_Chunk* Chunk() {
        if (_pending.valid() && _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // `get` leaves the future invalid, so this happens once. The chunk points into
            // `_samples`, which must stay put from then on.
            _samples = _pending.get();
            _chunk = {.abuf = reinterpret_cast<Uint8*>(_samples.data()),
                      .alen = static_cast<Uint32>(std::span(_samples).size_bytes()),
                      .volume = MIX_MAX_VOLUME};
        }
        return _samples.empty() ? nullptr : &_chunk;
    }

private:
    std::future<std::vector<std::int16_t>> _pending;
    std::vector<std::int16_t> _samples;
    Mix_Chunk _chunk{};
};

}  // namespace

/// An open device.
class AudioDevice::Mixer {
public:
    Mixer() { Mix_AllocateChannels(ChannelCount); }

    ~Mixer() {
        // Closing stops the channels before the recordings, which hold the samples, are destroyed
        // with the other members.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Update() {
        for (int channel = 0; channel < ChannelCount; ++channel) FadeOutIfOver(channel);
        for (AudioSource* source : Roster<AudioSource>::All()) {
            const bool heard = std::ranges::any_of(_takes, [&](const Take& take) { return take.source == source; });
            if (source->IsPlaying() && !heard) Start(*source);
        }
    }

private:
    /// One playing of a source.
    struct Take {
        Ref<AudioSource> source;
        int playCount = 0;
    };

    void FadeOutIfOver(int channel) {
        Take& take = _takes[channel];
        const AudioSource* source = take.source.Get();
        // A count of 0 marks a free channel, as a source that plays has been counted at least
        // once. A changed count means a restart: the old take fades while `Update` starts a new
        // one on another channel.
        if (take.playCount == 0 || (source && source->IsPlaying() && source->PlayCount() == take.playCount)) return;
        Mix_FadeOutChannel(channel, FadeOutMilliseconds);
        take = {};
    }

    void Start(AudioSource& source) {
        // The recording is made on first use only. Until it has a chunk nothing is started, and
        // the next frame tries again.
        Mix_Chunk* chunk = _recordings.try_emplace(source.Clip(), *source.Clip()).first->second.Chunk();
        for (int channel = 0; chunk && channel < ChannelCount; ++channel) {
            // A channel that is fading out has no source but is still playing, so its fade is not
            // cut off.
            if (_takes[channel].source || Mix_Playing(channel)) continue;
            Mix_Volume(channel, static_cast<int>(source.Volume() * MIX_MAX_VOLUME));
            if (source.Loops()) {
                Mix_FadeInChannel(channel, chunk, -1, LoopFadeInMilliseconds);
            } else {
                Mix_PlayChannel(channel, chunk, 0);
            }
            _takes[channel] = {source, source.PlayCount()};
            return;
        }
    }

    std::map<const AudioClip*, Recording> _recordings;
    std::array<Take, ChannelCount> _takes;  ///< By channel.
};

AudioDevice::AudioDevice() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The 0 at the end allows no change from the format asked for, so the samples can be played as
    // they are.
    if (started && Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0) {
        _mixer = std::make_unique<Mixer>();
        return;
    }
    Log::Warning("There will be no sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Update() {
    if (_mixer) _mixer->Update();
}

}  // namespace engine
