#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

/// The value of an event's parameter or of a user property.
using ParameterValue = std::variant<std::string, int, std::int64_t, float, double, bool>;

/// Named values, in the order in which they are sent.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace services
