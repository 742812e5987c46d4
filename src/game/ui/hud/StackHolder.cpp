/*
 * Chooses which item's pile is current and sends amounts to it. Show activates the matching pile
 * and remembers it, and UpdateStack passes a value to that one. UpdateAll instead fills all the
 * piles from the inventory and leaves the choice alone.
 */
#include "game/ui/hud/StackHolder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/ui/hud/StackView.h"

namespace game {

REGISTER_KIND(StackHolder);

void StackHolder::Describe(Fields& fields) {
    fields.Add("_stacks", _stacks);
}

void StackHolder::Show(std::string_view itemId) {
    if (_currentStuck && _currentStuck->ItemAsset().Id == itemId) return;
    // Cleared before the search, so after a failed one UpdateStack does nothing and does not
    // change the previous pile.
    _currentStuck = nullptr;
    for (const Ref<ResourceStackView>& stack : _stacks) {
        const bool matches = stack->ItemAsset().Id == itemId;
        stack->Owner().SetActive(matches);
        if (matches) {
            _currentStuck = stack;
            return;
        }
    }
    // An empty id is a normal request to show nothing, so it is not logged.
    if (!itemId.empty()) Log::Error("Not found stack with id = {}", itemId);
}

void StackHolder::UpdateStack(double value) {
    if (_currentStuck) _currentStuck->UpdateView(value);
}

void StackHolder::ShowAndUpdate(std::string_view itemId, double count) {
    // Must come first, or the count would go to the pile that was current before.
    Show(itemId);
    UpdateStack(count);
}

void StackHolder::HideAll() {
    // Also lets a later Show of the same id activate its pile again.
    _currentStuck = nullptr;
    for (const Ref<ResourceStackView>& stack : _stacks) stack->Owner().SetActive(false);
}

void StackHolder::UpdateAll() {
    for (const Ref<ResourceStackView>& stack : _stacks) {
        stack->UpdateView(InventoryManager::GetItemCount(stack->ItemAsset().Id));
    }
}

}  // namespace game
