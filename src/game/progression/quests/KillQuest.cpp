/*
 * Adds one to the current mini-quest for each kill by the player's side, whoever the victim is. It
 * listens from Prepare until Clear, and not at all if every mini-quest is already complete.
 */
#include "game/progression/quests/KillQuest.h"

#include "game/battle/damage/DamageManager.h"

namespace game {

void KillQuest::Prepare() {
    Quest::Prepare();
    if (IsAllMiniQuestsComplete()) return;
    _kills = DamageManager::OnKill().Subscribe([this](CloneSide killer, CloneSide /*victim*/) {
        if (killer != CloneSide::Player) return;
        _miniQuestsLogic.AddValue(1);
        OnUpdated().Raise();
    });
}

std::string KillQuest::GetMiniQuestProgressText() const {
    return "Kills\n" + _miniQuestsLogic.GetProgressText();
}

void KillQuest::Clear() {
    Quest::Clear();
    _kills = {};
}

}  // namespace game
