/*
 * Shows a text, starts the rise and a wait for the life-time, and hides or destroys the object
 * when the wait is over. Both ways to show lead to StartMotion, which restarts the wait, so a tip
 * that is shown again gets its full time.
 */
#include "game/ui/widgets/ToolTip.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Text.h"

namespace game {

REGISTER_KIND(ToolTip);

void ToolTip::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Add("_text", _text);
    fields.Add("_distance", _motion.Distance);
    fields.Add("_lifeTime", _motion.LifeTime);
    fields.Add("_moveCurve", _motion.MoveCurve);
    fields.Add("_canMove", _canMove);
    fields.Add("_canReuse", _canReuse);
}

void ToolTip::Show(std::string_view text, Vec3 position) {
    _startPosition = position;
    Owner().SetPosition(position);
    Show(text);
}

void ToolTip::Show(std::string_view text) {
    if (_text) {
        _text->SetText(text);
        // An empty text switches the label's object off.
        _text->Owner().SetActive(!text.empty());
    }
    ActivateView::Show();
    StartMotion();
}

void ToolTip::Update(float /*delta*/) {
    _endLogic.TryUpdateWait(Time::UnscaledDelta(), [this] { End(); });
}

void ToolTip::StartMotion() {
    // Kept from the first time on, so that a reused tip does not start from where its last rise
    // left it.
    if (!_startPosition) _startPosition = Position();
    MoveUILogic rise;
    rise.Init(_motion, Owner(), Owner());
    rise.Clear();
    if (_canMove) rise.StartMove(*_startPosition);
    _endLogic.Clear();
    _endLogic.Start(_motion.LifeTime);
}

void ToolTip::End() {
    if (_canReuse) {
        Hide();
    } else {
        Owner().Destroy();
    }
}

}  // namespace game
