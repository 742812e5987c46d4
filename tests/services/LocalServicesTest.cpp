#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/app/Device.h"
#include "engine/storage/FileSystem.h"
#include "services/Services.h"
#include "services/device/NameGenerator.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalBrowser.h"
#include "services/local/LocalRegion.h"
#include "services/local/LocalServices.h"
#include "support/TestApp.h"

namespace services {
namespace {

class LocalServicesTest : public testing::Test {
protected:
    // The services reference below is bound before this body runs, so installing has to fill that
    // same object and not put another in its place.
    LocalServicesTest() { InstallLocalServices(); }

    static std::string Recorded() {
        return engine::FileSystem().Read(engine::Device::Current().dataFolder / "analytics.jsonl").value();
    }

    test::TestApp app;
    Services& services = Services::Current();
};

TEST_F(LocalServicesTest, RecordsThisLaunchsAnalyticsCallsAtOnceAndNeverAKey) {
    services.productAnalytics->Start("secret");
    services.productAnalytics->LogEvent("Won \"it\"", {{"z", "text"}, {"a", 0.1f}, {"big", std::int64_t{1} << 60}});
    services.productAnalytics->SetUserProperty("Payer", true);
    services.attribution->Initialise("secret", "");
    services.attribution->LogAdRevenue("net", "hub", 0.25, "USD", {{"countryCode", "DE"}});
    services.metrics->ReportEvent("Death", {});
    services.backend->DefaultApp().LogEvent("ad_impression", {{"value", 0.5}});

    // Nothing is stepped first, so a call is in the file when it returns. The key appears nowhere:
    // starting records empty parameters, and initialising the attribution leaves no line.
    // Parameters keep the order given, z before a, and 1 << 60 is written out in full.
    EXPECT_EQ(Recorded(), R"({"service":"product","call":"start","name":"","params":{}}
{"service":"product","call":"event","name":"Won \"it\"","params":{"z":"text","a":0.1,"big":1152921504606846976}}
{"service":"product","call":"property","name":"Payer","params":{"value":true}}
{"service":"attribution","call":"revenue","name":"net","params":{"network":"net","mediation":"hub","revenue":0.25,)"
                          R"("currency":"USD","countryCode":"DE"}}
{"service":"metrics","call":"event","name":"Death","params":{}}
{"service":"backend","call":"event","name":"ad_impression","params":{"value":0.5}}
)");
    EXPECT_THAT(app.Log().Take(engine::LogLevel::Info), testing::IsEmpty());

    // Installing again empties the file, so it holds the calls of one launch.
    InstallLocalServices();
    EXPECT_EQ(Recorded(), "");
}

TEST_F(LocalServicesTest, TheBackendAnswersOnAnotherThreadInTheVeryNextFrame) {
    std::optional<std::thread::id> answeredOn;
    services.backend->CheckDependencies([&](DependencyStatus) { answeredOn = std::this_thread::get_id(); });
    // The answer must not come from inside the call, and one step must be enough to bring it.
    EXPECT_FALSE(answeredOn);
    app.Step();
    ASSERT_TRUE(answeredOn);
    EXPECT_NE(*answeredOn, std::this_thread::get_id());
}

TEST_F(LocalServicesTest, OnlyWebAddressesReachTheDesktop) {
    std::vector<std::string> opened;
    LocalBrowser browser([&](const std::string& address) { opened.push_back(address); });
    // The scheme is matched whole and in either case, so "httpx" fails and "HTTP" passes. A line
    // break or a leading dash is refused as well. Five of the seven are turned away, with an error
    // for each.
    for (const char* address : {"https://example.com/Privacy", "file:///bin/sh", "", "-https://example.com",
                                "httpx://a", "http://a\nb", "HTTP://example.com"}) {
        browser.Open(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/Privacy", "HTTP://example.com"));
    EXPECT_EQ(app.Log().TakeErrors().size(), 5u);
}

TEST_F(LocalServicesTest, RivalsGetShortNamesThatDiffer) {
    for (int match = 0; match < 200; ++match) {
        std::set<std::string> names;
        for (int rival = 0; rival < 4; ++rival) names.insert(services.names->NextName());
        // The set drops repeats, so a size of 4 means that the four names differ. The pattern
        // allows 4 to 9 letters, the first a capital.
        EXPECT_THAT(names, testing::AllOf(testing::SizeIs(4), testing::Each(testing::MatchesRegex("[A-Z][a-z]{3,8}"))));
    }
}

TEST(LocalRegionTest, ComesFromTheLocale) {
    // The region is the two letters after the underscore, without the encoding or the modifier. A
    // locale with no region, or with a number in its place as in es_419, falls back to US.
    const std::map<std::string, std::string> cases{{"de_DE.UTF-8", "DE"}, {"tr_TR", "TR"},  {"sr_RS@latin", "RS"},
                                                   {"C.UTF-8", "US"},     {"es_419", "US"}, {"", "US"}};
    for (const auto& [locale, region] : cases) EXPECT_EQ(LocalRegion::OfLocale(locale), region) << locale;
}

}  // namespace
}  // namespace services
