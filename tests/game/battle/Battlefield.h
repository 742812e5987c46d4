#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/units/CloneController.h"
#include "support/TestGame.h"

namespace test {

/// The shipped map, with no enemies but those that a test asks for.
class Battlefield : public TestGame {
public:
    struct Setup {
        std::string slots = "[]";  ///< The first quest's `SpawnHolderDatas`.
        std::string brain = "{}";  ///< The fields of the `EnemyBrainController`.
        std::string questKind = "KillQuestAsset";
        std::string quest;  ///< More fields of the first quest.
        Files content;
        std::string save;
    };

    struct Soldier {
        game::CloneSide side = game::CloneSide::Enemy1;
        engine::Vec3 position;
        std::string prefab = "Post";
        std::string weapon = "Club";
        float hp = 100;
        game::TeleportDestinationType area = game::TeleportDestinationType::Arena;
    };

    Battlefield() : Battlefield(Setup{}) {}
    explicit Battlefield(const Setup& setup) : TestGame({.content = ContentOf(setup), .save = setup.save}) {}

    /// Of a clone that faces north, deals 10 and is worth 6 coins in 3 pieces. A "Post" notices nobody and stands
    /// still.
    static std::shared_ptr<game::ConstantSpawnCloneData> Recipe(const Soldier& soldier) {
        using namespace game;
        Object& point = Object::Create("Point");
        point.SetPosition(soldier.position);
        return CloneFactory::CreateConstantSpawnCloneData(
            Template<Clone>::Load("templates/clones/" + soldier.prefab), soldier.side, CloneTargetType::Clone, point,
            {}, Template<Armor>::Load("templates/armours/Recruit"), soldier.hp,
            {Template<Weapon>::Load("templates/weapons/" + soldier.weapon)}, 5, 1, 6, 3, {10.0f}, soldier.area);
    }

    static std::shared_ptr<game::UnitAIData> Spawn(const Soldier& soldier) {
        return game::CloneFactory::CreateClone(*Recipe(soldier)).AIData();
    }

    /// The object that stands for the unit in the scene.
    static engine::Object& BodyOf(const game::UnitData& unit) { return unit.PositionHolder().GetTransform(); }
    /// The text over its head.
    static const std::string& NamePlateOf(const game::UnitData& unit) {
        return BodyOf(unit).Find("Name")->Get<engine::Label>()->GetText();
    }

    static const game::Units& Side(game::CloneSide side) { return game::CloneController::Instance().GetUnitList(side); }
    static void Kill(game::UnitData& unit) { unit.Health().Damage(nullptr, unit.Health().MaxHp()); }

    /// The active ones in the scene.
    template <class T>
    static std::vector<T*> All() {
        return engine::World::Current().FindAll<T>();
    }

private:
    static Files ContentOf(const Setup& setup) {
        Files files = setup.content;
        std::string quest = Shipped("resources/QuestAssets/Quest01.yaml");
        quest.erase(quest.find("  EnemySpawnerData:"));
        quest.replace(0, quest.find(":\n  Id"), setup.questKind);
        files["resources/QuestAssets/Quest01.yaml"] =
            quest + "  EnemySpawnerData: { SpawnHolderDatas: " + setup.slots + " }\n  " + setup.quest;
        files["templates/battle/EnemyBrain.yaml"] = "EnemyBrainController: " + setup.brain;
        files["templates/clones/Post.yaml"] = R"(
template: templates/clones/Fighter
Clone: { _abilityDatas: [DieAbilityData: { TriggerName: Die }, WaitAbilityData: { TriggerName: Idle }] }
set: { Beacon: { active: false } })";
        return files;
    }
};

}  // namespace test
