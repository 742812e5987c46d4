#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Sends a bulge along the meshes of a barrel or a capsule. Each step rewrites every vertex, so keep the meshes small.
class GunMorpher : public Component {
public:
    void Describe(Fields& fields) override;

    /// The rest vertices of each mesh, captured on first use.
    const std::vector<std::vector<Vec3>>& Originals();
    void InitOriginals();

    Routine MorphFire() { return MorphCrt(time, to, from, size); }
    Routine MorphGather() { return MorphCrt(time, from, to, size); }

    /// One pass of a bulge of radius `dist`, which ends with the meshes at rest.
    Routine MorphCrt(float seconds, Vec3 start, Vec3 end, float dist);
    void Reset();

private:
    void Bulge(Vec3 centre, float dist);

    float time = 1;
    float size = 0.2f;  ///< The bulge's radius. Like the ends of its path, it is in the meshes' own space.
    Vec3 from{0, 0.15f, 1};
    Vec3 to{0, 0.15f, 0};
    std::vector<Ref<MeshRenderer>> filters;

    std::vector<std::vector<Vec3>> _originals;
    bool _isInit = false;
};

}  // namespace game
