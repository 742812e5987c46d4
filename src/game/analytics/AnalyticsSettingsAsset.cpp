#include "game/analytics/AnalyticsSettingsAsset.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/content/Fields.h"

namespace game {

namespace {

bool IsLowerHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c));
}

bool IsLetterOrDigit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

/// An empty key leaves the services unconfigured, which is the state of a build that talks to none.
bool IsKey(std::string_view key, std::size_t length, bool (*isAllowed)(char)) {
    return key.empty() || (key.size() == length && std::ranges::all_of(key, isAllowed));
}

}  // namespace

REGISTER_KIND(AnalyticsSettingsAsset);

void AnalyticsSettingsAsset::Describe(Fields& fields) {
    fields.Add("ProductAnalyticsKey", ProductAnalyticsKey);
    fields.Add("DevKey", DevKey);
    fields.Add("AdPlatform", AdPlatform);
    // A key of another form is a slip that would show only as silence from the services.
    fields.Check("ProductAnalyticsKey", IsKey(ProductAnalyticsKey, 32, &IsLowerHexDigit),
                 "must be 32 lower-case hexadecimal digits");
    fields.Check("DevKey", IsKey(DevKey, 22, &IsLetterOrDigit), "must be 22 letters and digits");
}

}  // namespace game
