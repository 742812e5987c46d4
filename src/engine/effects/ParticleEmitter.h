#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Fields;
class Object;
class ParticleEffect;
struct Viewpoint;

/// What particles in the world and in the interface share: a component that plays a `ParticleEffect`.
/// The emitters on the objects below one are parts of its effect, and start and stop with it.
class ParticleEmitter {
public:
    struct Particle {
        Vec3 position;  ///< In the world, or for a local effect in the object's space.
        Vec3 velocity;
        Colour colour;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    /// Advances every running emitter by this frame.
    static void UpdateAll();

    virtual ~ParticleEmitter() = default;

    /// Starts from the beginning, but leaves a running loop alone. The particles in the air live on. The first new ones
    /// come later in the frame, so the object may still be moved.
    void Play();

    /// Ends the emission. The particles in the air live on, until the object is switched off.
    void Stop();

    /// The seconds from `Play` until the last particle of one pass has gone, those of its parts included.
    float Duration() const;

    std::span<const Particle> Particles() const { return _particles; }

protected:
    explicit ParticleEmitter(bool unscaled) : _unscaled(unscaled) {}

    virtual Object& EmitterObject() const = 0;
    virtual bool IsLocal() const;

    void DescribeEmitter(Fields& fields, std::string_view effectField);
    void JoinFrames();
    void LeaveFrames();

    const ParticleEffect* Effect() const { return _effect; }

    /// `space` takes the particles to where they are drawn.
    void DrawParticles(DrawList& list, const Mat4& space, const Viewpoint& viewpoint, Colour tint) const;

private:
    struct Busy;

    bool PlaysOnEnable() const;
    bool IsIdle() const { return !_emitting && _particles.empty(); }
    /// Puts a running emitter that has work among the busy, in its place.
    void MarkBusy();
    void Start();
    void Advance(float delta);
    void MoveParticles(float delta);
    /// Runs the clock on, and returns the number of bursts that fell due.
    int RunClock(float delta);
    void Emit(Vec3 lag);

    const ParticleEffect* _effect = nullptr;
    std::optional<bool> _autoplay;  ///< By default as the emitter above it, or else true.
    bool _unscaled;

    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0;  ///< Into the pass; negative during the delay.
    float _owed = 0;  ///< Particles that the rate has earned and that are not yet emitted.
    std::optional<Vec3> _lastPosition;
    std::vector<Particle> _particles;

    /// When it last joined the frames, counted up; 0 while it is not running. The running emitters are advanced in
    /// this order, the order in which they joined.
    std::uint64_t _joined = 0;
    bool _busy = false;  ///< Among the busy: running, and emitting or holding particles.
};

}  // namespace engine
