/*
 * Formats whichever type a parameter holds as text, through one generic visitor.
 */
#include "game/analytics/IAnalyticProvider.h"

#include <fmt/format.h>

namespace game {

std::string IAnalyticProvider::ToText(const ParameterValue& value) {
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

}  // namespace game
