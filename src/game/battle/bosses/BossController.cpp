/*
 * Runs a boss quest stage by stage. After a delay TryCreateBoss spawns the bosses of the quest's
 * current stage; a hit writes their hit points to the quest's state and refreshes the total, the
 * bar and the listeners. When no boss is left alive, OnBossDie is raised and ChangeStage hides the
 * bar, waits and asks the quest for its current stage again. The stage's boss list, _bossDatas and
 * the saved BossHps share one index, so their order must agree.
 */
#include "game/battle/bosses/BossController.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/base/teleports/Arena.h"
#include "game/battle/bosses/Boss.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/progression/quests/BossQuest.h"
#include "game/progression/quests/BossQuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/progression/quests/QuestsState.h"
#include "game/scene/EffectController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/hud/HealthBar.h"

namespace game {

REGISTER_KIND(BossController);

namespace {

struct BossEvents {
    Event<> onBossDie;
};

bool IsAlive(const std::shared_ptr<UnitData>& boss) {
    return boss && !boss->Health().IsDie();
}

}  // namespace

// The event is kept outside the controller, so subscribing to it needs no instance.
Event<>& BossController::OnBossDie() {
    return PerLaunch<BossEvents>().onBossDie;
}

void BossController::Init() {
    // The name is known before the first boss arrives, so that the scoreboard never shows a blank line.
    const auto* quest = dynamic_cast<const BossQuest*>(QuestsController::Instance().Quest());
    if (const BossQuestStageData* stage = quest ? quest->TryGetCurrentBossData() : nullptr) _bossName = stage->Name;
    StartRoutine(SpawnFirstStage());
}

const HealthBarHolder& BossController::HealthBarHolder() {
    if (!_healthBarHolder) {
        Ref<Object> canvas;
        HealthBar& bar = CloneFactory::CreateBossHealthBar(Arena::Instance().BossHealthBarPoint().Get(), canvas);
        // The controller passes itself twice, as the source of the current and of the highest hit
        // points, so the one bar shows the sum of the stage.
        _healthBarHolder.emplace(bar, /*isCloneHealthBar=*/false, /*isBossHealthBar=*/true, this, this);
    }
    return *_healthBarHolder;
}

Routine BossController::SpawnFirstStage() {
    co_await Seconds(Facade::Settings().FirstBossSpawnDelay);
    TryCreateBoss(/*isFirst=*/true);
}

Routine BossController::ChangeStage() {
    const GeneralSettings& settings = Facade::Settings();
    co_await Seconds(settings.HideBossHealthBarDelay);
    HealthBarHolder().HealthBar()->Hide();
    // With a hide delay of 1 and then 0.5 + 2 + 1, the next stage comes 4.5 seconds after the last
    // death.
    co_await Seconds(settings.StartDissolveBossDelay + settings.DissolveBossTime + settings.ChangeBossTimeDelay);
    TryCreateBoss(/*isFirst=*/false);
}

void BossController::TryCreateBoss(bool isFirst) {
    // The old stage's records and subscriptions go even if no stage follows, so that old bosses
    // are not counted under the new indices.
    _bossDatas.clear();
    _bossEvents.clear();
    const auto* quest = dynamic_cast<const BossQuest*>(QuestsController::Instance().Quest());
    const BossQuestStageData* stage = quest ? quest->TryGetCurrentBossData() : nullptr;
    if (!stage) return;

    _bossName = stage->Name;
    _maxHp = stage->MaxHp();
    std::vector<float>& hps = quest->State().BossHps;
    // Saved hit points count only for the first spawn, and only while BossHp is above 0. Otherwise
    // the list is emptied and the loop below fills it with full values.
    const bool isResumed = isFirst && quest->State().BossHp > 0;
    if (!isResumed) hps.clear();
    for (std::size_t index = 0; index < stage->BossQuestDatas.size(); ++index) {
        const BossQuestData& data = stage->BossQuestDatas[index];
        // A short list is filled up in the quest's own state. Saved as 0 and 40 for three bosses,
        // the first stays dead as a null entry, the second comes back with 40 and the third starts
        // at its MaxHp.
        if (index >= hps.size()) hps.push_back(data.MaxHp);
        _bossDatas.push_back(hps[index] > 0 ? CreateBoss(data, index, hps[index]) : nullptr);
    }
    // The total is worked out before the bar is shown, so the bar does not appear with the last
    // stage's value.
    HandleBossUpdated();
    HealthBarHolder().HealthBar()->Show();
}

std::shared_ptr<UnitData> BossController::CreateBoss(const BossQuestData& data, std::size_t index, float hp) {
    const PatrolPathDatas& paths = Arena::Instance().BossPatrolPathDatas();
    // Paths are dealt out in turn: with two of them, bosses 0, 1 and 2 take paths 0, 1 and 0. With
    // none, the boss is given null.
    const Boss& boss = CloneFactory::CreateBoss(data, paths.empty() ? nullptr : paths[index % paths.size()], hp);
    Health& health = boss.Data()->Health();
    _bossEvents.push_back(health.OnGetDamage.Subscribe([this](const Target&, float) { HandleBossDamaged(); }));
    _bossEvents.push_back(health.OnDie.Subscribe([this](const Target&) { HandleBossDied(); }));
    EffectController::Instance().Spawn(data.SpawnEffect, nullptr, boss.SpawnEffectPoint().Position());
    return boss.Data();
}

void BossController::HandleBossDamaged() {
    if (const Quest* quest = QuestsController::Instance().Quest()) {
        for (std::size_t index = 0; index < _bossDatas.size(); ++index) {
            // A null entry is skipped and so keeps its saved 0. TryCreateBoss has made the list at
            // least as long as _bossDatas, which `at` depends on.
            if (_bossDatas[index]) quest->State().BossHps.at(index) = _bossDatas[index]->Health().CurrentHp();
        }
    }
    HandleBossUpdated();
}

void BossController::HandleBossDied() {
    // A boss that was saved dead is null and does not hold the stage up. The dying one must
    // already answer IsDie here, or the last death would not end the stage.
    if (std::ranges::any_of(_bossDatas, IsAlive)) return;
    OnBossDie().Raise();
    StartRoutine(ChangeStage());
}

void BossController::HandleBossUpdated() {
    _currentHp = 0;
    for (const std::shared_ptr<UnitData>& boss : _bossDatas) {
        if (IsAlive(boss)) _currentHp += boss->Health().CurrentHp();
    }
    HealthBarHolder().UpdateHealthBar();
    BossUpdated.Raise(_currentHp);
}

}  // namespace game
