#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/save/ISaveState.h"

namespace game {

/// The counts of everything the player owns, and the stack of balloons on the player's back.
class InventoryManager {
public:
    static constexpr std::string_view CoinId = "Coin";
    static constexpr std::string_view GemId = "Gem";

    /// Raised after every change of a count with the item's id and the delta as applied, even 0.
    static Event<const std::string&, double>& OnInventoryChanged();
    static Event<>& OnPlayerBalloonsChanged();
    static Event<>& OnInventoryBalloonsChanged();

    /// Binds to the saved tree and gives the start items. Everything below throws until it has run.
    static void Load();

    /// Once per save.
    static void TryGiveStartItems();

    /// Drops the fraction of `count`. Nothing stops a count from going below 0: spenders ask `HasEnough` first.
    static void AddToItem(const std::string& itemId, double count);
    static void AddToItem(const ItemInstance& instance) { AddToItem(instance.Id(), instance.Count); }
    static void Withdraw(const std::string& itemId, double count) { AddToItem(itemId, -count); }
    static void Withdraw(const ItemInstance& instance) { Withdraw(instance.Id(), instance.Count); }

    /// Asking for a new id adds 0 of it, with the events of any addition.
    static double GetItemCount(const std::string& itemId);
    static const StatesById<double>& GetAllItems();

    /// False for an amount without an item or below 0.
    static bool HasEnough(const ItemInstance& instance);
    static bool HasEnough(const std::string& itemId, double count) { return count <= GetItemCount(itemId); }

    /// As much of `needCount` as is held; nothing when less than 1 is.
    static std::optional<double> TryGetMaxEnough(const std::string& itemId, double needCount);

    static int GetCurrentPlayerBalloonsCount();

    /// Whether the stack has room for one more, counting the balloons on their way to it.
    static bool CanAddPlayerBalloonsCount();
    static int FlightBalloonCount();
    static void AddFlightBalloonCount(int value);
    static void AddPlayerBalloonItem(const ItemAsset& asset);

    /// Takes the top balloon; false when there is none. `asset` is null then, and also for an id that no item has.
    static bool TryGetAndWithdrawPlayerBalloonItemAsset(const ItemAsset*& asset);
};

}  // namespace game
