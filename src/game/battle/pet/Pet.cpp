/*
 * Readies a pet in a fixed order: the required fields are checked, the move agent gets its
 * collider, and then the new record goes to the unit setup together with armour and weapons.
 */
#include "game/battle/pet/Pet.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/units/Health.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(Pet);

void Pet::Describe(Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Require("_moveAgent", _moveAgent);
}

void Pet::Init(CloneTargetType cloneTargetType, TeleportDestinationType teleportDestinationType,
               const Template<Armor>& armor, const WeaponTemplates& weapons, double killReward, int itemsPerReward,
               Ref<Object> followTarget, std::shared_ptr<const IPetData> petData) {
    // Comes before `_moveAgent` is first dereferenced, which `Describe` marks as required.
    Validate();
    _moveAgent->Init(_moveCollider);
    // Each call makes fresh health and a fresh record, and the side is fixed to the player's.
    InitUnit(std::make_shared<PetAIData>(std::make_shared<Health>(), *_moveAgent, &_armorAndWeaponLogic,
                                         teleportDestinationType, CloneSide::Player, cloneTargetType, killReward,
                                         itemsPerReward, followTarget, std::move(petData)),
             armor, weapons, {}, Facade::Settings().PetTriggerAnimationDatas);
}

}  // namespace game
