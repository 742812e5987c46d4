#pragma once

#include "game/progression/quests/Quest.h"

namespace game {

/// Counts the net gain of one item, so spending it takes progress away.
class MiningQuest : public Quest {
public:
    MiningQuest(const MiningQuestAsset& asset, std::shared_ptr<QuestState> state)
        : Quest(asset, std::move(state)), _miningAsset(asset) {}

    void Prepare() override;
    std::string GetMiniQuestProgressText() const override;
    void Clear() override;

private:
    void OnInventoryChanged(const std::string& itemId, double delta);

    const MiningQuestAsset& _miningAsset;
    Subscription _inventoryChanges;
};

}  // namespace game
