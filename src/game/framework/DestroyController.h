#pragma once

#include <vector>

#include "game/framework/IClear.h"
#include "game/framework/Singleton.h"

namespace game {

/// Clears the objects registered with it when its scene goes away.
class DestroyController : public Singleton<DestroyController> {
public:
    void AddClearObject(Ref<IClear> clearObject) { clearObjects.push_back(clearObject); }
    void ClearAll();

private:
    void OnDestroy() override { ClearAll(); }

    std::vector<Ref<IClear>> clearObjects;
};

}  // namespace game
