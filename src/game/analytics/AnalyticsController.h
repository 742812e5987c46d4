#pragma once

#include "game/analytics/IAnalyticProvider.h"
#include "game/framework/Singleton.h"

namespace game {

/// Hands events, user properties and ad revenue to every provider. There is none until the social service has started,
/// and none ever in the editor; what is sent meanwhile is lost.
class AnalyticsController : public Singleton<AnalyticsController> {
public:
    static bool IsEnable();

    static void RawEvent(const std::string& id, const Parameters& data, int importanceCode) {
        Send(id, data, importanceCode);
    }
    static void Send(const std::string& eventName, const Parameters& data, int importanceCode);
    static void AdRevenue(const AdRevenueAnalyticsData& revenue);
    static void SetUserProperty(const std::string& property, const ParameterValue& n);

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    static void InitSocialSdk();
    static void OnInitSDKComplete();
    static void OnHideDelegate(bool isGameShown);
    static void OnGameActivated();
};

}  // namespace game
