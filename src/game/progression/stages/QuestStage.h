/*
 * Pairs a stage's fixed asset with a status that is worked out elsewhere and set from outside.
 */
#pragma once

#include <string_view>

namespace game {

struct QuestStageAsset;

// The values are separate bits, so one mask can cover several statuses: Current | Complete is 2 |
// 4 = 6.
enum class QuestStageStatus { None = 0, Current = 2, Complete = 4, Lock = 8, ComingSoon = 16 };

constexpr QuestStageStatus operator|(QuestStageStatus first, QuestStageStatus second) {
    return static_cast<QuestStageStatus>(static_cast<int>(first) | static_cast<int>(second));
}

/// A stage, and where the player stands to it.
class QuestStage {
public:
    explicit QuestStage(const QuestStageAsset& asset) : _asset(&asset) {}

    const QuestStageAsset& Asset() const { return *_asset; }
    QuestStageStatus Status() const { return _status; }
    void SetStatus(QuestStageStatus status) { _status = status; }

    bool HasQuest(std::string_view questId) const;

private:
    // Not owned: the asset must outlive the stage.
    const QuestStageAsset* _asset;
    QuestStageStatus _status = QuestStageStatus::None;
};

}  // namespace game
