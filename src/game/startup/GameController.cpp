/*
 * Starts, ticks and clears the controllers of a map scene. Creation runs three phases: Prepare,
 * then Init on each controller in a written order, then PostInit for work that has to wait until
 * those are done. Each frame it ticks the premium buttons and then the objects registered with it.
 * When the scene goes, Clear resets the managers called through static functions, whose state
 * would otherwise carry over into the next map.
 */
#include "game/startup/GameController.h"

#include "engine/scene/SceneFields.h"
#include "game/ads/AdsController.h"
#include "game/ads/PremiumButtonsManager.h"
#include "game/ads/RateUsController.h"
#include "game/ads/offers/AdsBuffButtonController.h"
#include "game/ads/offers/AdsBuildingPlaceController.h"
#include "game/ads/offers/AdsChestController.h"
#include "game/ads/offers/AdsRewardButtonController.h"
#include "game/base/level/BaseLevelController.h"
#include "game/base/places/SpendResourceSpeedController.h"
#include "game/base/teleports/Arena.h"
#include "game/battle/bosses/BossController.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/enemies/EnemyBrainController.h"
#include "game/battle/enemies/EnemyViewsController.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/battle/enemies/StartMatchController.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/events/SpawnRewardsController.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/pickups/AutoPickUpItemManager.h"
#include "game/economy/pickups/EnemyPickUpItemsManager.h"
#include "game/framework/PostInitManager.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/progression/quests/QuestUI.h"
#include "game/progression/quests/QuestsController.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/wardrobe/PetsController.h"
#include "game/progression/wardrobe/RenderTextureController.h"
#include "game/progression/wardrobe/SkinsController.h"
#include "game/progression/wheel/FortuneWheelController.h"
#include "game/scene/AudioController.h"
#include "game/scene/CameraController.h"
#include "game/scene/RenderSettingsController.h"
#include "game/startup/LoadingManager.h"
#include "game/ui/windows/PopupWindowsController.h"
#include "game/ui/windows/UIFactory.h"
#include "services/Services.h"
#include "services/device/NameGenerator.h"

namespace game {

REGISTER_KIND(GameController);

void GameController::Describe(Fields& fields) {
    // The accessors in the header dereference these links without a test, which is why they are
    // registered with Require. The enemy list is held by value and may be empty.
    fields.Require("_spendResourceSpeedController", _spendResourceSpeedController);
    fields.Require("_playerSpawnPoint", _playerSpawnPoint);
    fields.Require("_player", _player);
    fields.Add("_enemyDatas", _enemyDatas);
    fields.Require("_questUI", _questUI);
    fields.Require("_baseMiningController", _baseMiningController);
}

void GameController::OnCreate() {
    // Comes first, so that code called during the phases below can already reach this controller
    // through its singleton.
    BecomeInstance();
    Prepare();
    Init();
    PostInit();
}

void GameController::Prepare() {
    // This controller takes part twice: it prepares ahead of every Init below, and its own Init
    // comes late among them.
    StartMatchController::Instance().Prepare();
}

// The order of the calls is the order of start-up, so a controller may count only on those above
// it having run their Init. Check what a controller uses before moving its line.
void GameController::Init() {
    // Only the instance is asked for; the result is dropped and no Init is called on it.
    PopupWindowsController::Instance();
    RenderTextureController::Instance().Init();
    UIFactory::Instance().Init();
    Arena::Instance().Init();
    services::Services::Current().names->Initialise();
    MatchInfoController::Instance().Init();
    EnemyViewsController::Instance().Init();
    BaseLevelController::Instance().Init();
    PlayerSkinsController::Instance().Init();
    BaseSkinsController::Instance().Init();
    UpgradeController::Instance().Init();
    CloneController::Instance().Init();
    // The player starts after the skins, upgrades and clones, and before the tutorial, which
    // receives it as an argument.
    _player->Init();
    CameraController::Instance().Init();
    BuffController::Instance().Init();
    PassiveIncomeController::Instance().Init();
    BattlePassController::Instance().Init();
    QuestsController::Instance().Init();
    // Unlike its neighbours this is a member of the controller and not a singleton, so it is
    // started here and cleared in Clear.
    _questStagesController.Init();
    BossController::Instance().Init();
    AudioController::Instance().PlayAmbientAudio();
    TutorialController::Instance().Init(*_player);
    RenderSettingsController::Instance().Init();
    StartMatchController::Instance().Init();
    EnemyBrainController::Instance().Init();
    AdsChestController::Instance().Init();
    AdsBuildingPlaceController::Instance().Init();
    AdsBuffButtonController::Instance().Init();
    AdsRewardButtonController::Instance().Init();
    SpawnRewardsController::Instance().Init();
    RateUsController::Instance().Init();
    AdsController::Instance().AdsBannerLogic().TryShowBanner();
    PetsController::Instance().Init();
    FortuneWheelController::Instance().Init();
    // Static state, paired with the Clear call below.
    AutoPickUpItemManager::Init();
}

void GameController::PostInit() {
    // Runs once every Init above has returned, so the queued work finds the controllers started.
    // The quests' second step follows the queue.
    PostInitManager::Init();
    QuestsController::Instance().PostInit();
}

void GameController::Update(float delta) {
    // Ticked before the registered objects, and not part of their list.
    PremiumButtonsManager::DoUpdate(delta);
    // By index, as a tick may register another.
    for (std::size_t index = 0; index < _doUpdateObjects.size(); ++index) {
        // The reference gives null once its object is gone, and the entry is then skipped. Entries
        // stay in the list, so the indices don't shift during the loop. The size is read anew at
        // each step, so an object added by a tick gets its first tick in the same frame.
        if (IDoUpdate* doUpdateObject = _doUpdateObjects[index].Get()) doUpdateObject->DoUpdate(delta);
    }
}

// OnDestroy calls this when the controller goes. Each manager that keeps static state for a map
// needs its line here.
void GameController::Clear() {
    EnemyPickUpItemsManager::Clear();
    AutoPickUpItemManager::Clear();
    PremiumButtonsManager::Clear();
    PostInitManager::Clear();
    _questStagesController.Clear();
    // A window may have paused the game since the next scene was asked for, and it goes with this one.
    LoadingManager::ResumeGame();
}

}  // namespace game
