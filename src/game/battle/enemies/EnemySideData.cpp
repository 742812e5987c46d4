/*
 * Reads a side's four scene references, all through Require; the code that shows a side
 * dereferences them without a null check.
 */
#include "game/battle/enemies/EnemySideData.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/battle/enemies/EnemySpawner.h"

namespace game {

void EnemySideData::Describe(Fields& fields) {
    fields.Require("EnemySpawner", EnemySpawner);
    fields.Require("Base", Base);
    fields.Require("NameText", NameText);
    fields.Require("CloneSideIcon", CloneSideIcon);
}

}  // namespace game
