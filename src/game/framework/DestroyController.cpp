#include "game/framework/DestroyController.h"

namespace game {

REGISTER_KIND(DestroyController);

void DestroyController::ClearAll() {
    // By index, as clearing one may register another.
    for (std::size_t index = 0; index < clearObjects.size(); ++index) {
        if (IClear* clearObject = clearObjects[index].Get()) clearObject->Clear();
    }
    clearObjects.clear();
}

}  // namespace game
