#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip, equally loud everywhere and whatever the time scale. Switching it off stops it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts from the beginning. It may be called before this component is created, but not on an inactive object.
    void Play();
    void Stop() { _endTime.reset(); }

    /// By the clock, whether or not there is a device.
    bool IsPlaying() const;

    const AudioClip* Clip() const { return _clip; }
    bool Loops() const { return _loop; }
    float Volume() const { return _volume; }

    /// How often it has been started.
    int PlayCount() const { return _playCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const AudioClip* _clip = nullptr;
    bool _loop = false;
    float _volume = 1;
    int _playCount = 0;
    std::optional<double> _endTime;  ///< The unscaled time at which the first pass ends; nothing when stopped.
};

}  // namespace engine
