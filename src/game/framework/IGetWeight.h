#pragma once

namespace game {

/// Something that `Helper::GetRandomByWeight` can pick.
class IGetWeight {
public:
    virtual ~IGetWeight() = default;
    virtual float GetWeight() const = 0;
};

}  // namespace game
