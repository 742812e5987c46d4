#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class EnemySpawner;

/// Where one enemy side is in the map.
struct EnemySideData {
    void Describe(Fields& fields);

    Ref<game::EnemySpawner> EnemySpawner;
    Ref<Object> Base;
    Ref<Label> NameText;
    Ref<Image> CloneSideIcon;
};

}  // namespace game
