#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

/// Stands models on a half ring that faces -z, and turns it a slot at a time until the chosen one is in the middle.
class CircleScroll3d : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the ring; before any content.
    void Init();
    void SetContent(const std::vector<Template<>>& prefabs, int currentIndex);
    void ScrollTo(int toIndex);
    void Clear();

private:
    static constexpr int _addNeighborsCount = 2;  ///< Slots beyond the visible ones.

    void Update(float delta) override;

    /// 1 while it scrolls towards higher indices, -1 towards lower ones, and 0 at rest.
    int Heading() const;
    void SetYaw(float yaw);
    void UpdateElements();
    void UpdateOffsetNeighbors();

    /// How much farther out than the radius a model stands, in radii. `offset` counts slots from the middle.
    float ExtraDistance(int offset) const;

    float _rotationSpeed = 1;  ///< Slots a second, for each slot still to go.
    float _radius = 3;
    int _maxVisibleObjectsOnScreen = 3;
    float _turnOffFirstScrollElement = 0.5f;  ///< The progress of a step at which the leaving model goes.
    Ref<Object> _centerPoint;
    Ref<Object> _rotationDummy;  ///< Above the centre point.

    int _sideNeighborsCount = 0;
    std::vector<Vec3> _directions;
    float _angle = 0;  ///< Degrees between slots.
    float _yaw = 0;    ///< The dummy's, in degrees with the sign of the heading.
    float _scrollProgressNormalValue = 0;
    int _toElementIndex = 0;
    int _currentElementIndex = 0;
    std::vector<Ref<Object>> _elements;
};

}  // namespace game
