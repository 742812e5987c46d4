#pragma once

#include "game/framework/Singleton.h"

namespace game {

/// Runs routines for plain objects, until the scene ends. A routine whose object may go sooner must hold it by `Ref`
/// or `shared_ptr`.
class CoroutineController : public Singleton<CoroutineController> {
public:
    Task StartChildCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
};

}  // namespace game
