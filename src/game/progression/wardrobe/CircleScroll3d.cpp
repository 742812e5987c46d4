/*
 * Lays models out on the fixed slots of a half ring and scrolls by turning the dummy above them.
 * Update turns it through part of a step each frame; once a full slot is done, the current index
 * moves by one, the yaw goes back to zero and the models are laid out anew. Init has to come
 * before SetContent, because it computes the slot directions.
 */
#include "game/progression/wardrobe/CircleScroll3d.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(CircleScroll3d);

void CircleScroll3d::Describe(Fields& fields) {
    fields.Add("_rotationSpeed", _rotationSpeed);
    fields.Add("_radius", _radius);
    fields.Add("_maxVisibleObjectsOnScreen", _maxVisibleObjectsOnScreen);
    fields.Add("_turnOffFirstScrollElement", _turnOffFirstScrollElement);
    fields.Add("_centerPoint", _centerPoint);
    fields.Require("_rotationDummy", _rotationDummy);
    fields.Check("_maxVisibleObjectsOnScreen", _maxVisibleObjectsOnScreen > 0, "must be 1 or more");
}

void CircleScroll3d::Init() {
    // With 3 visible this is 1 + 1 = 2 slots a side, so 4 gaps of 45 degrees and 5 directions,
    // from -x through -z in the middle to +x.
    _sideNeighborsCount = _addNeighborsCount / 2 + _maxVisibleObjectsOnScreen / 2;
    // An even visible count gets one slot more, so that there is a middle one.
    const int gaps = 2 * _sideNeighborsCount;
    _angle = 180.0f / static_cast<float>(gaps);
    _directions.clear();
    for (int slot = 0; slot <= gaps; ++slot) {
        const float radians = glm::radians(_angle * static_cast<float>(slot));
        _directions.push_back(-Vec3(std::cos(radians), 0, std::sin(radians)));
    }
}

void CircleScroll3d::SetContent(const std::vector<Template<>>& prefabs, int currentIndex) {
    Clear();
    if (!_centerPoint) Log::Error("CircleScroll3d: _centerPoint is null");
    for (const Template<>& prefab : prefabs) _elements.emplace_back(prefab.Instantiate(_centerPoint.Get()));
    _currentElementIndex = _toElementIndex = currentIndex;
    UpdateElements();
}

void CircleScroll3d::ScrollTo(int toIndex) {
    const int oldHeading = Heading();
    _toElementIndex = toIndex;
    // A new target in the same direction keeps the step under way. One equal to the current index,
    // chosen in mid-step, goes on below, as Update would otherwise stop at heading 0 with the ring
    // half turned.
    if (oldHeading == 0 || Heading() == oldHeading) return;
    _currentElementIndex += oldHeading;
    SetYaw(-_yaw);
    UpdateElements();
}

void CircleScroll3d::Clear() {
    _currentElementIndex = _toElementIndex = 0;
    SetYaw(0);
    for (const Ref<Object>& element : _elements) element->Destroy();
    _elements.clear();
}

void CircleScroll3d::Update(float delta) {
    if (Heading() == 0) return;
    // Speed follows the slots still to go: 3 slots of 45 degrees at speed 1 give 135 degrees a
    // second, and less after each step.
    SetYaw(_yaw + _angle * _rotationSpeed * static_cast<float>(_toElementIndex - _currentElementIndex) * delta);
    if (_scrollProgressNormalValue < 1) {
        UpdateOffsetNeighbors();
        return;
    }
    _currentElementIndex += Heading();
    SetYaw(0);
    UpdateElements();
}

int CircleScroll3d::Heading() const {
    return std::clamp(_toElementIndex - _currentElementIndex, -1, 1);
}

void CircleScroll3d::SetYaw(float yaw) {
    _yaw = yaw;
    // Clear can come here before Init, while _angle is still 0; the test for zero avoids 0 / 0.
    _scrollProgressNormalValue = yaw == 0 ? 0 : Clamp01(std::abs(yaw) / _angle);
    _rotationDummy->SetLocalRotation(AngleAxis(yaw, Axis::Up));
}

void CircleScroll3d::UpdateElements() {
    for (int index = 0; index < std::ssize(_elements); ++index) {
        const int offset = index - _currentElementIndex;
        const bool isOnRing = std::abs(offset) <= _sideNeighborsCount;
        _elements[index]->SetActive(isOnRing);
        if (isOnRing) _elements[index]->SetLocalRotation(LookRotation(_directions[offset + _sideNeighborsCount]));
    }
    UpdateOffsetNeighbors();
}

void CircleScroll3d::UpdateOffsetNeighbors() {
    for (int offset = -_sideNeighborsCount; offset <= _sideNeighborsCount; ++offset) {
        const int index = _currentElementIndex + offset;
        if (index < 0 || index >= std::ssize(_elements)) continue;
        Object& element = *_elements[index];
        // False for all offsets at rest, since the side count is at least 1.
        const bool isLeaving = offset * Heading() == -_sideNeighborsCount;
        if (isLeaving) element.SetActive(_scrollProgressNormalValue < _turnOffFirstScrollElement);
        element.SetLocalPosition(_directions[offset + _sideNeighborsCount] * _radius * (1 + ExtraDistance(offset)));
    }
}

// With 2 slots a side and heading 1, a step takes offset -2 from 1 to 2, -1 from 0 to 1, and 2
// from 1 to 0. Each model that stays on the ring thus ends at the distance its next slot starts
// with, and does not jump when the index moves.
float CircleScroll3d::ExtraDistance(int offset) const {
    if (Heading() == 0) return std::abs(offset) == _sideNeighborsCount ? 1 : 0;
    const int ahead = offset * Heading();
    if (ahead == -_sideNeighborsCount) return 1 + _scrollProgressNormalValue;
    if (ahead == 1 - _sideNeighborsCount) return _scrollProgressNormalValue;
    if (ahead == _sideNeighborsCount) return 1 - _scrollProgressNormalValue;
    return 0;
}

}  // namespace game
