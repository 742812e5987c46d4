/*
 * Turns a score into 16-bit stereo samples. Each voice adds its notes to one buffer of floats;
 * echoes are then laid over that, and the result is quantised. The buffer is treated as a ring, so
 * an echo that reaches back before the start takes its sound from the end.
 */
#include "engine/audio/AudioClip.h"

#include <limits>

#include "engine/content/Fields.h"

namespace engine {
namespace {

constexpr double LongestClip = 600;
constexpr double EchoBeats = 0.75;
constexpr int EchoCount = 5;

/// The sound at `frame` with its echoes, which swap sides as they fade.
Vec2 WithEchoes(std::span<const Vec2> frames, std::size_t frame, std::size_t delay, float feedback) {
    Vec2 sum = frames[frame];
    float gain = 1;
    for (int echo = 1; echo <= EchoCount; ++echo) {
        // `delay` has to be below the number of frames, or the unsigned sum could wrap below zero.
        // With 1000 frames and a delay of 300, frame 100 takes its first echo from frame 800.
        frame = frame >= delay ? frame - delay : frame + frames.size() - delay;
        gain *= feedback;
        sum += gain * (echo % 2 ? Vec2(frames[frame].y, frames[frame].x) : frames[frame]);
    }
    return sum;
}

std::int16_t Quantised(float sample) {
    return static_cast<std::int16_t>(
        std::lround(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

REGISTER_KIND(AudioClip);

void AudioClip::Describe(Fields& fields) {
    fields.Add("tempo", _tempo);
    fields.Check("tempo", _tempo > 0, "must be above 0");
    fields.Add("echo", _echo);
    fields.Check("echo", _echo >= 0 && _echo < 1, "must be from 0 to below 1");
    fields.Require("voices", _voices);
    // `Length` stops at the limit, so a longer clip gives exactly 600 and fails here.
    fields.Check("voices", Length() < LongestClip, "must last less than ten minutes");
}

double AudioClip::Length() const {
    double beats = 0;
    for (const Voice& voice : _voices) beats = std::max(beats, voice.Beats());
    return _tempo > 0 ? std::min(beats * BeatSeconds(), LongestClip) : 0;
}

std::vector<std::int16_t> AudioClip::Synthesise() const {
    std::vector<Vec2> frames(std::lround(Length() * SampleRate));
    if (frames.empty()) return {};
    for (const Voice& voice : _voices) voice.AddTo(frames, SampleRate, BeatSeconds());

    // At tempo 60 the delay is 16538 frames. A shorter clip takes the remainder, so in one of
    // 10000 frames the echoes are 6538 apart.
    const std::size_t delay = std::llround(EchoBeats * BeatSeconds() * SampleRate) % frames.size();
    std::vector<std::int16_t> samples;
    samples.reserve(frames.size() * 2);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const Vec2 sound = WithEchoes(frames, frame, delay, _echo);
        samples.push_back(Quantised(sound.x));
        samples.push_back(Quantised(sound.y));
    }
    return samples;
}

}  // namespace engine
