#pragma once

#include "game/ui/hud/HealthBar.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The bar that the bosses of a stage share, with their hit points in figures. It starts hidden.
class BossHealthBar : public HealthBar {
public:
    void Describe(Fields& fields) override;

    void Init(Object* followPoint, bool hideWithoutDamage, bool isWorldCanvas) override;

protected:
    void OnValueUpdated(float current, float max) override;

private:
    Ref<Label> _text;
};

}  // namespace game
