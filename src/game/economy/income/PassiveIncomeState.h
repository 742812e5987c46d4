#pragma once

#include "game/save/ISaveState.h"

namespace game {

struct PassiveIncomeItemState : ISaveState {
    void Describe(Fields& fields);

    double CurrentIncome = 0;
};

/// The income that has gathered and is not collected yet, by item.
struct PassiveIncomeState : ISaveState {
    void Describe(Fields& fields);

    PassiveIncomeItemState& TryGetOrCreateNew(const std::string& id) { return PassiveIncomeStates[id]; }

    StatesById<PassiveIncomeItemState> PassiveIncomeStates;
};

}  // namespace game
