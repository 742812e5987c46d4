#include "game/analytics/AnalyticsSettingsAsset.h"

#include "engine/content/Fields.h"

namespace game {

REGISTER_KIND(AnalyticsSettingsAsset);

void AnalyticsSettingsAsset::Describe(Fields& fields) {
    fields.Add("ProductAnalyticsKey", ProductAnalyticsKey);
    fields.Add("DevKey", DevKey);
    fields.Add("AdPlatform", AdPlatform);
}

}  // namespace game
