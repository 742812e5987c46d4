#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class PlayerChecker;

/// A place to which the tutorial sends the player.
class GoToTarget : public Component {
public:
    void Describe(Fields& fields) override;

    /// May be missing where no step ends by arriving.
    const Ref<game::PlayerChecker>& PlayerChecker() const { return _playerChecker; }
    const Ref<Object>& TutorialArrowTarget() const { return _tutorialArrowTarget; }

private:
    Ref<game::PlayerChecker> _playerChecker;
    Ref<Object> _tutorialArrowTarget;
};

}  // namespace game
