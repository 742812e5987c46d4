#pragma once

#include "game/conditions/ConditionData.h"

namespace game {

/// Met from a level of the base on. It is for the map scene only.
struct BaseLevelConditionData : ConditionOfType<TypeCondition::BaseLevel> {
    void Describe(Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

    int Level = 1;
};

}  // namespace game
