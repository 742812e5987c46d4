/*
 * Names the saved fields of the gathered income, with each item's entry describing its own amount.
 */
#include "game/economy/income/PassiveIncomeState.h"

#include "engine/content/Fields.h"

namespace game {

void PassiveIncomeItemState::Describe(Fields& fields) {
    fields.Add("CurrentIncome", CurrentIncome);
}

void PassiveIncomeState::Describe(Fields& fields) {
    fields.Add("PassiveIncomeStates", PassiveIncomeStates);
}

}  // namespace game
