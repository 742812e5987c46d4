#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Volume.h"

namespace engine {

class Collider;
class Crowd;
class NavMesh;
class Object;

/// The one navigation mesh and the agents on it. The mesh is made of the fixed solids of the loaded scenes, shown or
/// not, as their files place them: what hooks hide, shrink, move or make later does not change it.
class Navigation {
public:
    /// The corners of the way from the mesh's point nearest to `from` to the reachable point nearest to `to`, both ends
    /// included. Empty when there is no mesh.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    static Navigation& Current();

    Navigation();
    ~Navigation();

    /// Walks the agents on by that many scaled seconds.
    void Update(float delta);

    /// Bakes it first if scenes have loaded since it was last asked for.
    NavMesh& Mesh();

private:
    struct Solid {
        Ref<Collider> collider;
        Volume volume;
    };

    void NoteSolids(const Object& scene);

    std::vector<Solid> _solids;
    bool _solidsChanged = false;
    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<Crowd> _crowd;
    Subscription _sceneBuilt;
};

}  // namespace engine
