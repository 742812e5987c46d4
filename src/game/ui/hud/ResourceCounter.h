#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class RewardItemCell;
struct ItemAsset;
struct ItemInstance;

struct ResourceCounterData {
    const ItemAsset* itemAsset = nullptr;
    double value = 0;
    float timeVisibility = 0;  ///< Seconds for which a further gain still adds to this line.
};

/// The running sums, one line to an item, of what a mining object has just given.
class ResourceCounter : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Object* point);

    /// With `isClear`, the amount replaces its item's sum.
    void UpdateCounter(const ItemInstance& item, bool isClear);

private:
    void Update(float delta) override;
    void LateUpdate(float delta) override;
    void AddToLine(const ItemInstance& item, bool isClear);
    void FillCells();
    void FadeOut();

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<RewardItemCell>> _itemCells;
    float _startYPos = -50;
    float _timeShowCounter = 2;  ///< Seconds from the last gain to the fade-out.
    int _maxNumberCounters = 3;
    Ref<Object> _parent;  ///< It follows the point, and the counter rises inside it.
    // These two are a routine's seconds, and also the part of its progress after which the change is complete.
    float _changeAlphaTime = 0.4f;
    float _moveYTime = 0.8f;
    float _resetTime = 0.8f;

    Ref<Object> _point;
    float _curTime = 0;
    std::vector<ResourceCounterData> _itemCounterDatas;  ///< Oldest first.
    bool _isReset = true;                                ///< No fade-out is due.
};

}  // namespace game
