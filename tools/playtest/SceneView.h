// What a script can see of the scene: its active objects and their texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace playtest {

/// The active objects whose paths end in `path`; for a full path, the first one there.
std::vector<engine::Object*> Matches(std::string_view path);

/// The only match. Throws when there is none or several.
engine::Object& Locate(std::string_view path);

/// The pixel at the object's centre. Throws when a touch there would go to something else.
engine::Vec2 TapPoint(const engine::Object& object);

/// The texts shown by the object and the active ones under it.
std::vector<std::string> TextsUnder(const engine::Object& object);

/// A line for the object and each active one under it: the full path, the world position and any texts.
std::string DescribeTree(const engine::Object& object);

/// In double quotes, on one line.
std::string Quoted(std::string text);

}  // namespace playtest
