#pragma once

namespace game {

class IValidate {
public:
    virtual ~IValidate() = default;

    /// Logs what is missing, and goes on.
    virtual void Validate() = 0;
};

}  // namespace game
