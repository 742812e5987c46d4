#pragma once

#include <string>

namespace services {

class Region {
public:
    virtual ~Region() = default;

    /// The device's region as two capital letters, such as "US".
    virtual std::string Code() const = 0;
};

}  // namespace services
