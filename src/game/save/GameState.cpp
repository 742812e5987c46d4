/*
 * Pairs each record of the saved tree with the name it has in the save, and nests the records' own
 * descriptions under it. A member left out here would exist in memory but not be described for the
 * save.
 */
#include "game/save/GameState.h"

#include "engine/content/Fields.h"

namespace game {

void GameState::Describe(Fields& fields) {
    fields.Add("GeneralState", GeneralState);
    fields.Add("MapSwitchState", MapSwitchState);
    fields.Add("TutorialState", TutorialState);
    fields.Add("InventoryState", InventoryState);
    fields.Add("SettingsState", SettingsState);
    fields.Add("StatisticState", StatisticState);
    fields.Add("BuildingsState", BuildingsState);
    fields.Add("PickUpItemsState", PickUpItemsState);
    fields.Add("PassiveIncomeState", PassiveIncomeState);
    fields.Add("MatchState", MatchState);
    fields.Add("QuestsState", QuestsState);
    fields.Add("MiningObjectsState", MiningObjectsState);
    fields.Add("ShopState", ShopState);
    fields.Add("GeneralBuffsState", GeneralBuffsState);
    fields.Add("ABState", ABState);
    fields.Add("BattlePassState", BattlePassState);
    fields.Add("FortuneWheelState", FortuneWheelState);
    fields.Add("SkinStates", SkinStates);
    // Has the same type as `SkinStates`, so swapping the two names would compile, and old saves
    // would then load each set into the other.
    fields.Add("BaseSkinStates", BaseSkinStates);
    fields.Add("PetStates", PetStates);
    fields.Add("LootContainersState", LootContainersState);
}

}  // namespace game
