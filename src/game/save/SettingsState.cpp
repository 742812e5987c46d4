/*
 * Names the music and sound switches for the save; `AudioController` reads them when it starts a
 * source.
 */
#include "game/save/SettingsState.h"

#include "engine/content/Fields.h"

namespace game {

void SettingsState::Describe(Fields& fields) {
    fields.Add("IsMusicActive", IsMusicActive);
    fields.Add("IsSoundActive", IsSoundActive);
}

}  // namespace game
