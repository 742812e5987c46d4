#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Stint.h"

namespace engine {
class Object;
}

namespace game {
class ItemAsset;
}

namespace playtest {

/// What is left to pay on the cheapest pad that the player could go and fill, of those priced in `item`. Nothing when
/// there is none.
std::optional<float> CheapestPad(std::string_view item);

/// The first number in the text, or 0.
double ReadNumber(std::string_view text);

/// Whether the image shows the item's icon.
bool IsIconOf(const engine::Object& icon, const game::ItemAsset* item);

/// The coins that the amount shows, when the icon beside it is that of coins; otherwise 0.
double CoinsShown(const engine::Object& icon, const engine::Object& amount);

/// What the player holds of the item, by its id.
double HeldOf(const std::string& item);

/// The coins that the player holds, the figure that the HUD shows.
double HeldCoins();

/// Whether `more` coins on top of `held` buy something soon: the cheapest pad priced in coins that `held` leaves out of
/// reach, or at least half of what would still be missing for it.
bool BuysSomethingSoon(double held, double more);

/// Stands on the cheapest pad that the player can pay off in full, once a trip home makes sense. Allowed videos, when
/// it is home and none can be paid off, it goes to the cheapest pad whose price the player's pockets leave short by no
/// more than a video pays, empties them into it and watches the video for the rest, rather than fighting on to earn it.
class Buy : public Behaviour {
public:
    Buy(const Stint& stint, bool watchesVideos) : _stint(stint), _watchesVideos(watchesVideos) {}

    bool TryAct(Hands& hands) override;

private:
    bool TryTopUp(Hands& hands);

    const Stint& _stint;
    bool _watchesVideos;
};

}  // namespace playtest
