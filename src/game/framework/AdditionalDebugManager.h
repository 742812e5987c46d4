#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// Log lines that appear only while the settings ask for additional debugging.
class AdditionalDebugManager {
public:
    static void Log(std::string_view info);

    /// For a text that is costly to make.
    static void Log(const std::function<std::string()>& producer);
};

}  // namespace game
