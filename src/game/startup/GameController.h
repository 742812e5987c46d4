#pragma once

#include <vector>

#include "game/battle/enemies/EnemySideData.h"
#include "game/framework/IDoUpdate.h"
#include "game/framework/Singleton.h"
#include "game/progression/stages/QuestStagesController.h"

namespace game {

class MiningBuildingsController;
class Player;
class QuestUI;
class SpendResourceSpeedController;

/// Conducts a map scene: starts its controllers in a fixed order, ticks its plain objects, and clears the managers that
/// outlive it. Whatever its start-up calls on must come before it in the scene.
class GameController : public Singleton<GameController> {
public:
    void Describe(Fields& fields) override;

    void Prepare();
    void Init();

    /// Releases what has queued for late initialisation.
    void PostInit();
    void Clear();

    /// It is ticked every frame, from this one on if the tick is running, for as long as it and the scene live.
    void AddDoUpdateObject(Ref<IDoUpdate> doUpdateObject) { _doUpdateObjects.push_back(doUpdateObject); }

    game::SpendResourceSpeedController& SpendResourceSpeedController() const { return *_spendResourceSpeedController; }
    Object& PlayerSpawnPoint() const { return *_playerSpawnPoint; }
    game::Player& Player() const { return *_player; }
    const std::vector<EnemySideData>& EnemyDatas() const { return _enemyDatas; }
    MiningBuildingsController& BaseMiningController() const { return *_baseMiningController; }
    game::QuestUI& QuestUI() const { return *_questUI; }
    game::QuestStagesController& QuestStagesController() { return _questStagesController; }

private:
    void OnCreate() override;
    void Update(float delta) override;
    void OnDestroy() override { Clear(); }

    Ref<game::SpendResourceSpeedController> _spendResourceSpeedController;
    Ref<Object> _playerSpawnPoint;
    Ref<game::Player> _player;
    std::vector<EnemySideData> _enemyDatas;
    Ref<game::QuestUI> _questUI;
    Ref<MiningBuildingsController> _baseMiningController;
    game::QuestStagesController _questStagesController;
    std::vector<Ref<IDoUpdate>> _doUpdateObjects;
};

}  // namespace game
