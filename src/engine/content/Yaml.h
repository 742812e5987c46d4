#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Value.h"

namespace engine {

/// The tree of a content file, each node with its file and line. Faults are reported; a syntax error gives nothing.
std::optional<Value> ParseYaml(const std::string& text, std::string_view file);

}  // namespace engine
