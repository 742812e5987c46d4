#pragma once

#include <string>

namespace services {

class Browser {
public:
    virtual ~Browser() = default;

    /// Shows the page outside the game. An address that is neither `http` nor `https` is refused with a logged error.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace services
