/*
 * Switches a place's sign between its locked and unlocked looks, and words the condition it waits
 * for. The words come from the settings by the type of the condition, and a type without words
 * hides the text. The look and the text are set independently of each other.
 */
#include "game/base/places/LockBuildingPlace.h"

#include <optional>

#include "engine/scene/SceneFields.h"
#include "engine/text/WorldText.h"
#include "game/base/level/BaseLevelConditionData.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {
namespace {

std::optional<std::string> TextOf(const ConditionData& condition) {
    switch (condition.TypeCondition()) {
        case TypeCondition::BaseLevel:
            // The type tag is what makes the downcast valid. No space is added, so it takes a
            // prefix of "Level " for level 3 to read "Level 3".
            return Facade::Settings().BaseLevelConditionPrefixText +
                   std::to_string(static_cast<const BaseLevelConditionData&>(condition).Level);
        case TypeCondition::MiniQuestCompleted:
            return Facade::Settings().MiniQuestCompletedConditionPrefixText;
        case TypeCondition::QuestCompleted:
            return Facade::Settings().QuestCompletedConditionPrefixText;
        default:
            return std::nullopt;
    }
}

}  // namespace

REGISTER_KIND(LockBuildingPlace);

void LockBuildingPlace::Describe(Fields& fields) {
    fields.Add("_lockView", _lockView);
    fields.Add("_unlockView", _unlockView);
    fields.Add("_conditionText", _conditionText);
}

void LockBuildingPlace::SetLocked(bool isLocked) {
    Helper::SafeSetActive(_lockView, isLocked);
    Helper::SafeSetActive(_unlockView, !isLocked);
}

void LockBuildingPlace::SetConditionText(const Condition& condition) {
    if (!_conditionText) return;
    // An empty condition is treated like one that has no words.
    const std::optional<std::string> text = condition ? TextOf(*condition) : std::nullopt;
    if (text) _conditionText->SetText(*text);
    Helper::SafeSetActive(_conditionText, text.has_value());
}

}  // namespace game
