#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class Pet;

/// The player's pet, and the point that it follows.
struct PetsHolder {
    void Init(Ref<Object> petPoint) { PetPoint = petPoint; }

    Ref<Object> PetPoint;
    Ref<game::Pet> Pet;  ///< Empty when he walks alone.
};

}  // namespace game
