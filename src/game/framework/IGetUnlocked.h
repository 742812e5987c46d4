#pragma once

namespace game {

/// Something that may or may not be open for use yet.
class IGetUnlocked {
public:
    virtual ~IGetUnlocked() = default;
    virtual bool GetIsUnlocked() const = 0;
};

}  // namespace game
