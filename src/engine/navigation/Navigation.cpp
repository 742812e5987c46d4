/*
 * Gathers the fixed solids of scenes as they are built, bakes them when the mesh is next asked
 * for, and walks the agents over it. A built scene only updates the list and sets a flag, so
 * several in a row cost one bake. An update has the agents prepare, then advances their walkers
 * together in short strides, then lets the agents follow.
 */
#include "engine/navigation/Navigation.h"

#include <utility>

#include "engine/core/Launch.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

Navigation& Navigation::Current() {
    return PerLaunch<Navigation>();
}

Navigation::Navigation()
    : _crowd(std::make_unique<Crowd>()),
      _sceneBuilt(World::Current().SceneBuilt.Subscribe([this](const Object& scene) { NoteSolids(scene); })) {}

Navigation::~Navigation() = default;

void Navigation::NoteSolids(const Object& scene) {
    // Solids whose collider is gone leave the list here, when another scene is built.
    std::erase_if(_solids, [](const Solid& solid) { return !solid.collider; });
    for (Collider* collider : scene.GetAllInChildren<Collider>(Include::Inactive)) {
        if (!collider->IsFixedSolid()) continue;
        const Volume volume = collider->WorldVolume();
        // Turns away volumes whose size is zero, infinite or not a number.
        if (std::isnormal(SqrLength(volume.Reach()))) _solids.push_back({collider, volume});
    }
    _solidsChanged = true;
}

NavMesh& Navigation::Mesh() {
    if (!_mesh) _mesh = std::make_unique<NavMesh>();
    if (std::exchange(_solidsChanged, false)) {
        std::vector<Volume> volumes;
        for (const Solid& solid : _solids) volumes.push_back(solid.volume);
        _mesh->Bake(volumes);
    }
    return *_mesh;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    NavMesh& mesh = Current().Mesh();
    const std::optional<NavMesh::Place> start = mesh.Nearest(from);
    if (!start) return {};
    Trail trail(mesh, *start);
    trail.LeadTo(to);
    return trail.Corners();
}

void Navigation::Update(float delta) {
    constexpr float LongestStride = 1.0f / 25;  ///< Seconds. In longer ones agents could walk through each other.
    // Each agent, its object and its walker lie apart in memory, and for hundreds of agents the loops would wait on
    // each in turn: they are fetched a few visits ahead instead.
    const auto visitAll = [](auto visit) {
        const std::span<NavAgent* const> agents = Roster<NavAgent>::All();
        for (std::size_t index = 0; index < agents.size(); ++index) {
            // From the fifth agent on, each is fetched twice, four visits ahead and again two
            // ahead.
            for (const std::size_t steps : {4, 2}) {
                if (index + steps < agents.size()) agents[index + steps]->Prefetch(steps);
            }
            visit(*agents[index]);
        }
    };
    std::vector<Walker*> walkers;
    visitAll([&](NavAgent& agent) {
        // An agent without a walker sits out the strides but is still visited afterwards.
        if (Walker* walker = agent.Prepare()) walkers.push_back(walker);
    });
    // A delta of 0.1 gives 2.5, rounded up to 3 strides of 0.033. A delta of 0 gives no strides,
    // so nothing is divided by zero.
    const int strides = static_cast<int>(std::ceil(delta / LongestStride));
    for (int stride = 0; stride < strides; ++stride) _crowd->Advance(walkers, delta / static_cast<float>(strides));
    visitAll([&](NavAgent& agent) { agent.FollowWalker(delta); });
}

}  // namespace engine
