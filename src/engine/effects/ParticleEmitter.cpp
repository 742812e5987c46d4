#include "engine/effects/ParticleEmitter.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/text/Atlas.h"

namespace engine {
namespace {

constexpr int MostParticles = 1000;

/// It shares the sprites' texture, and so their draw calls.
struct SoftDot {
    SoftDot() {
        constexpr int side = 64;
        Picture picture({side, side});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / side) - 1.0f);
                picture.At(x, y).fill(static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.3f, 0.97f, distance))));
            }
        }
        region = Atlas::Current().Add(picture, 4);
    }

    TextureRegion region;
};

}  // namespace

/// The running emitters that may have work this frame: all that are emitting or hold particles, and perhaps some that
/// fell idle since. Advancing an idle emitter (neither emitting nor holding particles) does nothing, and in a melee
/// about half of them are idle at a time, so only these are visited. Emitting draws random numbers, so they are kept
/// in the order in which they joined the frames: the order in which they would be visited if every running emitter
/// were, whatever the order in which they were started.
struct ParticleEmitter::Busy {
    std::uint64_t joins = 0;
    std::vector<ParticleEmitter*> members;  ///< By `_joined`.

    auto PlaceOf(const ParticleEmitter& emitter) {
        return std::ranges::lower_bound(members, emitter._joined, {}, &ParticleEmitter::_joined);
    }
};

void ParticleEmitter::UpdateAll() {
    // The emitters lie scattered over the heap: each is asked for a few places ahead, so that the loop does not wait
    // on memory for every one. Advancing calls out to nothing that could start, stop or switch off an emitter, so the
    // list holds still during the loop, and those that fell idle leave it afterwards.
    constexpr std::size_t Ahead = 4;
    std::vector<ParticleEmitter*>& busy = PerLaunch<Busy>().members;
    // The clock stands while they run.
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    bool fellIdle = false;
    for (std::size_t index = 0; index < busy.size(); ++index) {
        if (index + Ahead < busy.size()) {
            const ParticleEmitter* later = busy[index + Ahead];
            __builtin_prefetch(later);
            __builtin_prefetch(&later->_particles);
        }
        ParticleEmitter* emitter = busy[index];
        const float delta = emitter->_unscaled ? unscaled : scaled;
        if (delta <= 0) continue;
        emitter->Advance(delta);
        if (emitter->IsIdle()) {
            emitter->_busy = false;
            fellIdle = true;
        }
    }
    if (fellIdle) std::erase_if(busy, [](const ParticleEmitter* emitter) { return !emitter->_busy; });
}

void ParticleEmitter::DescribeEmitter(Fields& fields, std::string_view effectField) {
    fields.Require(effectField, _effect);
    fields.Add("autoplay", _autoplay);
    fields.Add("unscaled", _unscaled);
}

void ParticleEmitter::JoinFrames() {
    if (!_joined) _joined = ++PerLaunch<Busy>().joins;
    if (PlaysOnEnable()) Start();
    // It may have been started while it was switched off.
    if (!IsIdle()) MarkBusy();
}

void ParticleEmitter::LeaveFrames() {
    if (_busy) PerLaunch<Busy>().members.erase(PerLaunch<Busy>().PlaceOf(*this));
    _busy = false;
    _joined = 0;
    _emitting = false;
    _particles.clear();
}

void ParticleEmitter::MarkBusy() {
    if (_busy || !_joined || !_effect) return;
    Busy& busy = PerLaunch<Busy>();
    busy.members.insert(busy.PlaceOf(*this), this);
    _busy = true;
}

bool ParticleEmitter::PlaysOnEnable() const {
    if (_autoplay) return *_autoplay;
    const Object* parent = EmitterObject().Parent();
    const ParticleEmitter* above = parent ? parent->GetInParents<ParticleEmitter>() : nullptr;
    return !above || above->PlaysOnEnable();
}

bool ParticleEmitter::IsLocal() const {
    return _effect->local;
}

void ParticleEmitter::Play() {
    if (!EmitterObject().IsActive()) return;
    for (ParticleEmitter* part : EmitterObject().GetAllInChildren<ParticleEmitter>()) part->Start();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* part : EmitterObject().GetAllInChildren<ParticleEmitter>()) part->_emitting = false;
}

float ParticleEmitter::Duration() const {
    float longest = 0;
    for (const ParticleEmitter* part : EmitterObject().GetAllInChildren<ParticleEmitter>()) {
        const ParticleEffect* effect = part->_effect;
        if (!effect) continue;
        longest = std::max(longest, effect->delay + (effect->rate > 0 ? effect->duration : 0) + effect->lifetime.most);
    }
    return longest;
}

void ParticleEmitter::Start() {
    if (!_effect || (_emitting && _effect->loop)) return;
    _emitting = true;
    _burstDue = true;
    _time = -_effect->delay;
    _owed = 0;
    _lastPosition.reset();
    MarkBusy();
}

void ParticleEmitter::Advance(float delta) {
    MoveParticles(delta);
    if (!_emitting) return;

    for (int bursts = RunClock(delta); bursts > 0; --bursts) {
        for (int count = std::min(_effect->burst, MostParticles); count > 0; --count) Emit({});
    }
    // A stream is spread along the way the object has come, so that a quick one leaves an even trail.
    const Vec3 position = EmitterObject().Position();
    const Vec3 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
    _owed = std::min<float>(_owed, MostParticles);
    const int count = static_cast<int>(_owed);
    _owed -= count;
    for (int index = 0; index < count; ++index) Emit(wayBack * (static_cast<float>(index) / count));
}

void ParticleEmitter::MoveParticles(float delta) {
    if (_particles.empty()) return;
    const Object& object = EmitterObject();
    const Vec3 up = IsLocal() ? glm::conjugate(object.Rotation()) * Axis::Up : Axis::Up * object.WorldScale().y;
    const Vec3 fall = up * (-_effect->gravity * delta);
    const float damping = std::exp(-_effect->drag * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity = particle.velocity * damping + fall;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleEmitter::RunClock(float delta) {
    const float from = std::max(_time, 0.0f);
    _time += delta;
    if (_time < 0) return 0;
    _owed += _effect->rate * ((_effect->loop ? _time : std::min(_time, _effect->duration)) - from);
    int bursts = std::exchange(_burstDue, false);
    if (_effect->loop) {
        for (; _time >= _effect->duration; _time -= _effect->duration) ++bursts;
    } else {
        _emitting = _time < _effect->duration;
    }
    return bursts;
}

void ParticleEmitter::Emit(Vec3 lag) {
    if (std::ssize(_particles) >= MostParticles) return;
    const ParticleEffect::Launch launch = _effect->DrawLaunch();
    Particle particle{.position = launch.position,
                      .velocity = launch.direction * _effect->speed.Draw(),
                      .colour = _effect->DrawColour(),
                      .size = _effect->size.Draw(),
                      .rotation = _effect->rotation.Draw(),
                      .spin = _effect->spin.Draw(),
                      .lifetime = _effect->lifetime.Draw()};
    if (!IsLocal()) {
        const Mat4& matrix = EmitterObject().Matrix();
        particle.position = EmitterObject().ToWorld(particle.position) + lag;
        particle.velocity = matrix * Vec4(particle.velocity, 0);
        particle.size *= glm::length(matrix[0]);
    }
    _particles.push_back(particle);
}

void ParticleEmitter::DrawParticles(DrawList& list, const Mat4& space, const Viewpoint& viewpoint, Colour tint) const {
    if (_particles.empty()) return;
    const ParticleEffect& effect = *_effect;
    const TextureRegion region = effect.sprite ? effect.sprite->Region() : PerLaunch<SoftDot>().region;
    const float aspect = effect.sprite ? effect.sprite->Size().y / effect.sprite->Size().x : 1;
    const float scale = glm::length(space[0]);
    const Vec3 right = effect.flat ? Axis::Right : viewpoint.right;
    const Vec3 up = effect.flat ? Axis::Forward : viewpoint.up;

    for (const Particle& particle : _particles) {
        const float age = particle.age / particle.lifetime;
        Vec2 half = Vec2(0.5f, 0.5f * aspect) * (particle.size * effect.sizeOverLife(age) * scale);
        const Vec3 travel = space * Vec4(particle.velocity * effect.stretch, 0);
        const Vec2 streak(glm::dot(travel, right), glm::dot(travel, up));
        half.y += glm::length(streak) / 2;
        const float turn = effect.stretch > 0 ? std::atan2(streak.x, streak.y)
                                              : glm::radians(particle.rotation + particle.spin * particle.age);

        const Vec3 centre = space * Vec4(particle.position, 1);
        const Vec3 across = (right * std::cos(turn) - up * std::sin(turn)) * half.x;
        const Vec3 along = (right * std::sin(turn) + up * std::cos(turn)) * half.y;
        list.AddQuad(
            region,
            {centre - across - along, centre - across + along, centre + across + along, centre + across - along},
            particle.colour * effect.ColourAt(age) * tint, effect.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine
