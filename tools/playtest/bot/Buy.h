#pragma once

#include <optional>
#include <string_view>

#include "playtest/bot/Behaviour.h"
#include "playtest/bot/Stint.h"

namespace playtest {

/// What is left to pay on the cheapest pad that the player could go and fill, of those priced in `item`. Nothing when
/// there is none.
std::optional<float> CheapestPad(std::string_view item);

/// Stands on the cheapest pad that the player can pay off in full, once a trip home makes sense.
class Buy : public Behaviour {
public:
    explicit Buy(const Stint& stint) : _stint(stint) {}

    bool TryAct(Hands& hands) override;

private:
    const Stint& _stint;
};

}  // namespace playtest
