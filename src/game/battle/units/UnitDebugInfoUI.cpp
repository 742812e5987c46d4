/*
 * Rewrites a label every frame from the combat record of the unit found among its parents.
 */
#include "game/battle/units/UnitDebugInfoUI.h"

#include <fmt/format.h>

#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitData.h"
#include "game/framework/NumberFormatUtils.h"

namespace game {

REGISTER_KIND(UnitDebugInfoUI);

void UnitDebugInfoUI::OnInit() {
    _unit = Owner().GetInParents<Unit>();
    Show();
}

void UnitDebugInfoUI::Update(float) {
    const std::shared_ptr<UnitData> data = _unit ? _unit->Data() : nullptr;
    // Without a parent unit, or before that unit has data, the label keeps its text.
    if (!data) return;
    SetText(fmt::format("Hp: {}/{} \n Dmg: {}", NumberFormatUtils::DoFormat(data->Health().CurrentHp()),
                        data->Health().MaxHp(), data->Damage()));
}

}  // namespace game
