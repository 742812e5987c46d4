/*
 * Describes the catalogue of stages and picks the icon for a quest's type. The order of Stages,
 * and of Quests within a stage, carries meaning: progress is worked out from what comes before and
 * after the current quest.
 */
#include "game/progression/stages/QuestStagesAsset.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/progression/quests/QuestAsset.h"

namespace game {

REGISTER_KIND(QuestStageAsset);
REGISTER_KIND(QuestStagesAsset);

void QuestStageAsset::Describe(Fields& fields) {
    fields.Add("IsComingSoon", IsComingSoon);
    fields.Add("Icon", Icon);
    fields.Add("Quests", Quests);
}

void QuestStagesAsset::Describe(Fields& fields) {
    fields.Add("_killQuestProgressIcon", _killQuestProgressIcon);
    fields.Add("_miningQuestProgressIcon", _miningQuestProgressIcon);
    fields.Add("_bossQuestProgressIcon", _bossQuestProgressIcon);
    fields.Add("Stages", Stages);
}

// Types without a case of their own, None among them, give null, so a caller must cope with having
// no icon. An icon left unset in the asset gives null too.
const Sprite* QuestStagesAsset::GetQuestProgressIcon(QuestType type) const {
    switch (type) {
        case QuestType::Kill:
            return _killQuestProgressIcon;
        case QuestType::Mining:
            return _miningQuestProgressIcon;
        case QuestType::Boss:
            return _bossQuestProgressIcon;
        default:
            return nullptr;
    }
}

}  // namespace game
