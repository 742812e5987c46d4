#pragma once

namespace game {

/// A view that can stand above the dimmed background of a reward window.
class IChangeSortingOrder {
public:
    virtual ~IChangeSortingOrder() = default;

    virtual void SetDefaultOrder() = 0;
    virtual void SetForwardOrder() = 0;
};

}  // namespace game
