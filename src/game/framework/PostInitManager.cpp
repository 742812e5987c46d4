/*
 * Runs an object's `Init` at once after the scene has started, and queues it before that. The
 * manager's own `Init` raises the flag before it drains the queue, since `TryInitAll` goes back
 * through `TryInit`, which would otherwise queue everything again.
 */
#include "game/framework/PostInitManager.h"

#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Launch.h"

namespace game {

namespace {

struct PostInitQueue {
    std::vector<Ref<IPostInit>> postInitObjects;
    bool isInit = false;
};

}  // namespace

void PostInitManager::TryInit(Ref<IPostInit> postInit) {
    PostInitQueue& queue = PerLaunch<PostInitQueue>();
    if (!queue.isInit) {
        queue.postInitObjects.push_back(postInit);
    } else if (postInit) {
        Guarded(dynamic_cast<const CallOwner*>(postInit.Get()), [&] { postInit->Init(); });
    }
}

void PostInitManager::Init() {
    PerLaunch<PostInitQueue>().isInit = true;
    TryInitAll();
}

void PostInitManager::TryInitAll() {
    // The list is taken out first, so an `Init` that registers more cannot disturb the loop.
    for (const Ref<IPostInit>& postInit : std::exchange(PerLaunch<PostInitQueue>().postInitObjects, {})) {
        TryInit(postInit);
    }
}

void PostInitManager::Clear() {
    PerLaunch<PostInitQueue>() = {};
}

}  // namespace game
