#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

/// Something that needs the scene's controllers to be ready before it starts. It must also be `Tracked`.
class IPostInit {
public:
    virtual ~IPostInit() = default;
    virtual void Init() = 0;
};

/// Holds back late initialisation until the game controller has finished its own.
class PostInitManager {
public:
    /// Initialises it at once if the scene has started, and otherwise queues it.
    static void TryInit(Ref<IPostInit> postInit);

    /// Marks the scene as started and initialises the queue, in order.
    static void Init();
    static void TryInitAll();

    /// The scene is over: the next one queues again.
    static void Clear();
};

}  // namespace game
