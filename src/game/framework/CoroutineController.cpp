/*
 * Registers the controller as a kind; its code is in the header.
 */
#include "game/framework/CoroutineController.h"

namespace game {

REGISTER_KIND(CoroutineController);

}  // namespace game
