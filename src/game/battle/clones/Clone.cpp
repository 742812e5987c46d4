/*
 * Sets up a foot soldier from the values its factory hands over and takes it out of the fight on
 * death. Init builds the health first, then the unit data that shares it, then registers the unit
 * and fills in its looks. The buff logic exists only from Init on, so asking for it earlier
 * throws.
 */
#include "game/battle/clones/Clone.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/core/SceneMemory.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/clones/UnderCloneText.h"
#include "game/battle/enemies/MatchInfoController.h"
#include "game/battle/units/CloneController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/hud/HealthBar.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace game {

REGISTER_KIND(Clone);

namespace {

std::string ColourTag(Colour colour) {
    // Clamping keeps each channel to two hex digits. A channel of 0.5 becomes 127.5, rounds to 128
    // and is written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("<#{:02X}{:02X}{:02X}{:02X}>", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

std::string NamePlate(CloneSide side, bool isLeader) {
    const GeneralSettings& settings = Facade::Settings();
    const std::string colour = ColourTag(settings.GetNameColor(side));
    // Only a leader's plate carries an icon and the side's name; the others get the bare colour
    // tag.
    return isLeader ? fmt::format("<sprite name=\"{}\">{}{}", settings.NameIconCloneLeader, colour,
                                  Facade::MatchInfoController().GetName(side))
                    : colour;
}

}  // namespace

void Clone::Describe(Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Require("_moveAgent", _moveAgent);
    fields.Require("_nameText", _nameText);
    fields.Require("_circleGameObject", _circleGameObject);
    fields.Add("_spawnScaleUpObject", _spawnScaleUpObject);
}

void Clone::Init(CloneSide side, CloneTargetType cloneTargetType, const Template<Armor>& armor,
                 const WeaponTemplates& weapons, TeleportDestinationType teleportDestinationType, bool isLeader,
                 double killRewardSum, int itemsPerReward, const ForcedDamages& forceBaseDamages) {
    Validate();
    // Made first because the unit data below takes it in its constructor.
    const std::shared_ptr<Health> health = CreateHealth();
    _moveAgent->Init(_moveCollider);
    // A clone's records are read every frame with its objects, so they are kept in the scene's memory with them.
    InitUnit(std::allocate_shared<UnitAIData>(engine::SceneAllocator<UnitAIData>(), health, *_moveAgent,
                                              &_armorAndWeaponLogic, teleportDestinationType, side, cloneTargetType,
                                              killRewardSum, itemsPerReward),
             armor, weapons, forceBaseDamages, Facade::Settings().CloneTriggerAnimationDatas);
    // Data() has to be set by InitUnit before the clone can be listed here.
    CloneController::Instance().AddUnit(Data());
    // Takes the agent's current speed as the base for later bonuses, so nothing may have sped the
    // agent up before this.
    _cloneBuffLogic.emplace(_moveAgent, &_armorAndWeaponLogic);
    InitView(side, isLeader);
}

std::shared_ptr<Health> Clone::CreateHealth() {
    auto health = std::allocate_shared<Health>(engine::SceneAllocator<Health>());
    // The bar starts hidden until there is damage, and _healthCanvas receives the canvas that
    // holds it.
    HealthBar& bar = CloneFactory::CreateEnemyHealthBar(_healthBarPoint.Get(), true, _healthCanvas);
    // The holder is given plain pointers to the health, not shared ones, so it adds no owner to
    // the object it is passed to.
    health->Init(HealthBarHolder(bar, true, false, health.get(), health.get()));
    return health;
}

void Clone::InitView(CloneSide side, bool isLeader) {
    _nameText->Init(NamePlate(side, isLeader));
    _circleGameObject->SetActive(side != CloneSide::Player);
    if (!_spawnScaleUpObject) return;
    // Any scaling left over is cleared before the spawn animation starts.
    _spawnScaleUpObject->ClearScaleUpAndDown();
    _spawnScaleUpObject->ScaleUp();
}

void Clone::OnDie() {
    // Leaves the controller's list at once, though the body remains for DieTime. The controller is
    // asked for only while it is awake.
    if (CloneController::IsAwake()) CloneController::Instance().RemoveUnit(*Data());
    Perish(Facade::Settings().DieTime);
}

}  // namespace game
