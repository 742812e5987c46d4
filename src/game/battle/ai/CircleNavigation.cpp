/*
 * Places its dummies evenly on a turning ring each frame, so adding or removing one spreads the
 * rest anew at the next update.
 */
#include "game/battle/ai/CircleNavigation.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(CircleNavigation);

void CircleNavigation::Describe(Fields& fields) {
    fields.Add("_radius", _radius);
    fields.Add("_radialSpeed", _radialSpeed);
    fields.Add("_height", _height);
}

Object& CircleNavigation::CreateDummy() {
    return *_dummies.emplace_back(Object::Create("Dummy", &Owner()));
}

void CircleNavigation::Update(float delta) {
    _timer += delta;
    for (std::size_t index = 0; index < _dummies.size(); ++index) {
        // Whole-number division drops the fraction: 3 dummies start at 0, 120 and 240 degrees, 7
        // at 0, 51, 102 and so on. With no dummies the loop never gets here to divide by zero.
        const std::size_t wholeDegrees = 360 * index / _dummies.size();
        const Quat turn = AngleAxis(_timer * _radialSpeed + static_cast<float>(wholeDegrees), Axis::Up);
        _dummies[index]->SetLocalPosition(turn * Axis::Forward * _radius + Axis::Up * _height);
    }
}

}  // namespace game
