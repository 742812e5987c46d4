#pragma once

#include <string>

namespace services {

/// Makes up names for the player's rivals.
class NameGenerator {
public:
    virtual ~NameGenerator() = default;

    /// Begins a new set of names.
    virtual void Initialise() = 0;
    virtual std::string NextName() = 0;
};

}  // namespace services
