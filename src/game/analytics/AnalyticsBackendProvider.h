#pragma once

namespace services {
struct AdInfo;
}  // namespace services

namespace game {

/// The analytics backend, which hears of paid ads and nothing else.
class AnalyticsBackendProvider {
public:
    /// Returns at once; the backend becomes ready later, or never. In the editor it does nothing.
    static void Init();
    /// Dropped while the backend is not ready.
    static void SendAdImpression(const services::AdInfo& ad);
};

}  // namespace game
