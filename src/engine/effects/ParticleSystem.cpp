/*
 * Plays a particle effect in the world by joining the shared emitter to a drawable. Enabling joins
 * the frames after the drawable is on, and disabling undoes the two in reverse. Bounds and Draw
 * both place particles through Space, so they agree.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/effects/ParticleEffect.h"

namespace engine {

REGISTER_KIND(ParticleSystem, .keyword = "particles");

void ParticleSystem::Describe(Fields& fields) {
    DescribeEmitter(fields, "particles");
    fields.Add("colour", _colour);
    fields.Add("sortingOrder", _sortingOrder);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    JoinFrames();
}

void ParticleSystem::OnDisable() {
    LeaveFrames();
    Drawable::OnDisable();
}

// Boxes the particles with their present size and stretch. The centre is transformed as a point,
// but the diagonal with w = 0, so the object's position does not enter the radius.
std::optional<BoundingSphere> ParticleSystem::Bounds() const {
    if (Particles().empty()) return std::nullopt;
    Vec3 low = Particles().front().position;
    Vec3 high = low;
    for (const Particle& particle : Particles()) {
        const float size = particle.size * Effect()->sizeOverLife(particle.age / particle.lifetime);
        const Vec3 reach = std::abs(size) + glm::abs(particle.velocity * Effect()->stretch);
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    const Mat4 space = Space();
    return BoundingSphere{space * Vec4((low + high) / 2.0f, 1), glm::length(space * Vec4(high - low, 0)) / 2};
}

void ParticleSystem::Draw(const Viewpoint& viewpoint, DrawList& list) const {
    if (Effect()) DrawParticles(list, Space(), viewpoint, _colour);
}

}  // namespace engine
