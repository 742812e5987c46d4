#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "game/battle/units/CloneSide.h"
#include "game/framework/Prelude.h"

namespace game {

struct SideStatisticMatchState;

/// One side's rank, name, kills and money. The name may be the player's own typing, so its text must take no tags.
class ScoreboardLineUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// The record is the match's, which lasts as long as the scene.
    void SetContent(CloneSide side, const SideStatisticMatchState& state);
    void UpdateView(int order);
    int GetKills() const;

private:
    Ref<Label> _orderText;
    Ref<Label> _nameText;
    Ref<Label> _killText;
    Ref<Label> _moneyText;
    Colour _playerColor;
    const SideStatisticMatchState* _state = nullptr;
    CloneSide _side = CloneSide::None;
};

}  // namespace game
