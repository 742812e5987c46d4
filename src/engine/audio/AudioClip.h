#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound, written as a score. What rings on past its end is heard at its beginning, so it loops without a joint.
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 22050;

    void Describe(Fields& fields) override;

    /// In seconds: that of the longest voice. Shorter voices repeat.
    double Length() const;

    /// Left and right samples in turn. It is slow, and may run on any thread.
    std::vector<std::int16_t> Synthesise() const;

private:
    double BeatSeconds() const { return 60.0 / _tempo; }

    float _tempo = 60;  ///< Beats a minute.
    float _echo = 0;    ///< How loud each echo is beside the one before.
    std::vector<Voice> _voices;
};

}  // namespace engine
