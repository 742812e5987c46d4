#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as written in code, namespace included.
std::string FullTypeName(const std::type_info& type);

/// The type's name without its namespace.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
