#pragma once

#include <memory>

namespace engine {

/// The loudspeaker. It only listens to the scene, which runs the same without it. Make it after the `Application` and
/// let it go first. On a machine that has none it logs a warning and stays silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    /// Call once a frame: starts and stops what is heard, to match the sources. A clip is synthesised on another thread
    /// when it is first wanted, and is heard once it is ready.
    void Update();

private:
    class Mixer;

    std::unique_ptr<Mixer> _mixer;  ///< Null without a device.
};

}  // namespace engine
