#pragma once

#include "support/TestApp.h"

namespace test {

/// The least content on which the game's static managers work: coins, gems, one balloon, and settings with the given
/// further fields (lines of a map, indented by two). For tests of rules that need no scene.
Files SmallGameContent(const std::string& settings = "");

}  // namespace test
