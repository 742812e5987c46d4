#pragma once

#include <string>
#include <string_view>

namespace game {

/// The install's test groups, which steer the choice of ads. Each is drawn on first use and saved.
class ABManager {
public:
    static constexpr const char* KeywordABGroupKey = "AB_GROUP:";
    static constexpr const char* KeywordADGroupKey = "AD_GROUP:";

    /// "A" or "B".
    static const std::string& GetOrCreateKeywordABGroup();
    /// "A" to "D".
    static const std::string& GetOrCreateKeywordADGroup();

    static bool IsCountry(std::string_view isoCode);
};

}  // namespace game
