/*
 * Checks what the settings answer when an entry is absent, and how days are counted from the
 * install date. Each test starts its own small app, because the state and the clock are reached
 * through globals.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/analytics/StatisticState.h"
#include "game/save/GameState.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/settings/TimeManager.h"
#include "support/GameContent.h"
#include "support/TestApp.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Settings, LookupsThatFindNothingSayWhatIsMissingAndGiveANeutralResult) {
    test::TestApp app(test::SmallGameContent(R"(
  NameColorDatas: [{ Side: Enemy1, Color: "#FF000080" }]
  ScoreboardMoneyFactors: [{ Side: Player, Factor: 3 }, { Side: Enemy1, Factor: 0.85 }]
)"));
    const GeneralSettings& settings = Facade::Settings();
    Facade::State().StatisticState.CoinsCount = 101;

    EXPECT_EQ(settings.GetSideMoney(CloneSide::Player), 101);
    // 101 × 0.85 = 85.85 is cut to 85. The player's side keeps the plain 101 despite its factor of
    // 3, and a side without a factor gets 0 and an error.
    EXPECT_EQ(settings.GetSideMoney(CloneSide::Enemy1), 85);
    EXPECT_EQ(settings.GetSideMoney(CloneSide::Enemy2), 0);
    EXPECT_FALSE(settings.GetNameColor(CloneSide::Enemy1) == Colour{});
    EXPECT_TRUE(settings.GetNameColor(CloneSide::Boss) == Colour{});
    EXPECT_EQ(AssetsManager::TryGetItemAsset("Wood"), nullptr);
    EXPECT_NE(AssetsManager::TryGetItemAsset("Coin"), nullptr);
    // The errors must come in the order of the calls, and the lookups that succeed add none.
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("Not found ScoreboardMoneyFactors for side = Enemy2",
                            "not found colorNameData. Side = Boss", "itemAsset is null for Id = Wood"));
}

TEST(Settings, TheInstallDateIsFixedAtItsFirstReadingAndDaysCountFromIt) {
    const test::TestApp app(test::SmallGameContent());
    const std::int64_t now = TimeManager::Timestamp();
    EXPECT_EQ(TimeManager::InstallDate(), now);
    EXPECT_EQ(TimeManager::DaysPassed(), 0);

    // One second short of two days is 172799 seconds, which holds one whole day. The install date
    // must stay at the first reading although the clock has moved.
    Time::SetUnixNow(static_cast<double>(now + 2 * 86400 - 1));
    EXPECT_EQ(TimeManager::InstallDate(), now);
    EXPECT_EQ(TimeManager::DaysPassed(), 1);
    EXPECT_TRUE(TimeManager::IsRet1());
}

}  // namespace
}  // namespace game
