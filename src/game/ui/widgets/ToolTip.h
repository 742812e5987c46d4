#pragma once

#include <optional>
#include <string_view>

#include "game/framework/WaitTimeLogic.h"
#include "game/ui/widgets/ActivateView.h"
#include "game/ui/widgets/MoveUILogic.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A short message that rises and then goes, on unscaled time.
class ToolTip : public ActivateView {
public:
    void Describe(Fields& fields) override;

    /// `position` is in screen pixels.
    void Show(std::string_view text, Vec3 position);

    /// Starts from the last position given or, without one, from where it first stood.
    void Show(std::string_view text);

private:
    void Update(float delta) override;
    void StartMotion();
    void End();

    Ref<Text> _text;
    MoveUILogicData _motion;
    bool _canMove = true;
    bool _canReuse = false;  ///< At its end it hides instead of destroying itself.

    std::optional<Vec3> _startPosition;
    WaitTimeLogic _endLogic;
};

}  // namespace game
