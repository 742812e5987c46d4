// The forms in which equipment is handed about.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

class Armor;
class Weapon;

enum class WeaponType { Attack, Mining };

using WeaponTemplates = std::vector<Template<Weapon>>;

/// By weapon: a damage that replaces its own. An empty entry, or none, leaves the weapon as it is.
using ForcedDamages = std::vector<std::optional<float>>;

}  // namespace game
