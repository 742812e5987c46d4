/*
 * Defines the root of the saved tree, a plain struct that holds each feature's record by value.
 * The tree is thus built, moved and replaced as one object: a default-constructed one is a new
 * game, which is what `SaveUpdater::ClearSave` relies on when it passes `{}`. `GameStateManager`
 * owns the instance in use, and `SaveManager` turns it into JSON.
 */
#pragma once

#include "game/ads/ABState.h"
#include "game/analytics/StatisticState.h"
#include "game/base/buildings/BuildingsState.h"
#include "game/battle/buffs/BuffsState.h"
#include "game/economy/income/PassiveIncomeState.h"
#include "game/economy/inventory/InventoryState.h"
#include "game/economy/loot/LootContainersState.h"
#include "game/economy/mining/MiningObjectsState.h"
#include "game/economy/pickups/PickUpItemsState.h"
#include "game/maps/MapSwitchState.h"
#include "game/progression/battle_pass/BattlePassState.h"
#include "game/progression/quests/QuestsState.h"
#include "game/progression/shop/ShopState.h"
#include "game/progression/tutorial/TutorialState.h"
#include "game/progression/wardrobe/PetStates.h"
#include "game/progression/wardrobe/SkinStates.h"
#include "game/progression/wheel/FortuneWheelState.h"
#include "game/save/GeneralState.h"
#include "game/save/MatchState.h"
#include "game/save/SettingsState.h"

namespace game {

/// Everything the player owns and has reached. Features change it in place, and a save writes it whole.
struct GameState : ISaveState {
    void Describe(Fields& fields);

    // The `game::` is needed where a member has its type's name, since the bare name would change
    // its meaning within the struct.
    game::GeneralState GeneralState;
    game::MapSwitchState MapSwitchState;
    game::TutorialState TutorialState;
    game::InventoryState InventoryState;
    game::SettingsState SettingsState;
    game::StatisticState StatisticState;
    // Buildings of kind `Always`. Those of kind `Match` sit in `MatchState.TimedBuildingsState`,
    // and `GameStateManager::Buildings` picks between them.
    game::BuildingsState BuildingsState;
    game::PickUpItemsState PickUpItemsState;
    game::PassiveIncomeState PassiveIncomeState;
    game::MatchState MatchState;
    game::QuestsState QuestsState;
    game::MiningObjectsState MiningObjectsState;
    game::ShopState ShopState;
    BuffsState GeneralBuffsState;
    game::ABState ABState;
    game::BattlePassState BattlePassState;
    game::FortuneWheelState FortuneWheelState;
    game::SkinStates SkinStates;
    game::SkinStates BaseSkinStates;
    game::PetStates PetStates;
    game::LootContainersState LootContainersState;
};

}  // namespace game
