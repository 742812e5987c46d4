#pragma once

namespace game {

/// Who a unit fights for. Saves hold these names and numbers.
enum class CloneSide { None, Player, Enemy1, Enemy2, Enemy3, Boss };

}  // namespace game
