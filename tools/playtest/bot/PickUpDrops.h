#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "playtest/bot/Behaviour.h"

namespace game {
class AbstractPickUpItem;
}

namespace playtest {

/// Between fights, walks to the nearest thing that lies about in the player's area.
class PickUpDrops : public Behaviour {
public:
    bool TryAct(Hands& hands) override;

private:
    game::AbstractPickUpItem* FindNearest() const;

    std::vector<engine::Ref<game::AbstractPickUpItem>> _passedOver;  ///< They did not come even when it stood by them.
};

}  // namespace playtest
