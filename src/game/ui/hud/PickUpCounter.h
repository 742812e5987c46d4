#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class RewardItemCell;
struct ItemInstance;

/// One "+N", rising from the place in the world at which it appeared.
class PickUpCounterItem {
public:
    PickUpCounterItem(Ref<RewardItemCell> cell, float moveTime, float ySpeed)
        : _cell(cell), _moveTime(moveTime), _ySpeed(ySpeed) {}

    /// 0 when it is free.
    float TimeLeft() const { return std::max(_showTime - _currentTime, 0.0f); }

    void Show(const ItemInstance& item, Vec3 worldPosition, float showTime);
    void Advance(float delta);

private:
    void Place();

    Ref<RewardItemCell> _cell;
    float _showTime = 0;
    float _moveTime;
    float _ySpeed;
    float _currentTime = 0;
    float _yOffset = 0;
    Vec3 _startWorldPosition;
};

/// The numbers over someone who picks things up. When all its cells are busy, it takes the oldest.
class PickUpCounter : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Object* point);
    void UpdateCounter(const ItemInstance& item);

private:
    void Update(float delta) override;

    std::vector<Ref<RewardItemCell>> _itemCells;
    float _ySpeed = 10;       ///< World units per second.
    float _showTime = 2;      ///< Scaled seconds.
    float _moveYTime = 0.8f;  ///< The first part of `_showTime`, in which a number rises.

    Ref<Object> _point;
    std::vector<PickUpCounterItem> _items;
};

}  // namespace game
