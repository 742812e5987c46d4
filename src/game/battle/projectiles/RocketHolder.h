#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class Rocket;
class UnitData;

/// A launcher that fires salvos of rockets upward while its owner has enemies on the arena.
class RocketHolder : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<UnitData> main) { _main = std::move(main); }

    /// Its owner calls this every frame for as long as it lives.
    void DoUpdate();

private:
    void TryLaunch();
    Routine Launch();

    float _cooldown = 5;
    float _rocketCount = 3;
    float _launchdelay = 0.25f;  ///< Between the rockets of a salvo.
    float _launchHeight = 2;
    float _launchRadius = 0.5f;  ///< How far they have fanned out at that height.
    Template<Rocket> rocketPrefab;
    WaitTimeLogic _waitTimeLogic;
    std::shared_ptr<UnitData> _main;
};

}  // namespace game
