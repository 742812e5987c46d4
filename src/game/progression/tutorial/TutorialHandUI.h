#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

enum class TutorialHandType { None, BuyCloneSpawnBuilding };

/// A pointing hand that steps ask for by its type. List it switched on: it hides itself when it is created.
class TutorialHandUI : public Component {
public:
    void Describe(Fields& fields) override;

    TutorialHandType Type() const { return _tutorialHandType; }
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;

    TutorialHandType _tutorialHandType = TutorialHandType::None;
    bool _isActiveTutorial = false;
};

}  // namespace game
