#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class ResourceStackView;

/// The piles of several items, of which one is current.
class StackHolder : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides the piles listed before the item's and leaves those after it. An empty id hides them all.
    void Show(std::string_view itemId);
    void UpdateStack(double value);
    void ShowAndUpdate(std::string_view itemId, double count);
    void HideAll();

    /// Every pile shows the inventory's count of its item.
    void UpdateAll();

private:
    void OnCreate() override { UpdateAll(); }

    std::vector<Ref<ResourceStackView>> _stacks;
    Ref<ResourceStackView> _currentStuck;
};

}  // namespace game
