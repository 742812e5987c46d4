/*
 * Spawns effects from small inline templates and checks when they go and where they are placed.
 * Puff and Flame have particles, the second without end, and Empty has none. A Ref turns false
 * once its object is gone, and the tests read the lifetimes from that.
 */
#include <gmock/gmock.h>

#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"
#include "support/TestApp.h"

namespace game {
namespace {

using test::TestApp;
using testing::ElementsAre;

class EffectControllerTest : public testing::Test {
protected:
    static Ref<CustomEffect> Spawn(std::string_view name) {
        return EffectController::Instance().Spawn(Template<CustomEffect>::Load(name), nullptr, {});
    }

    // Effects stands 5 to the side, so a position wrongly taken as relative to this parent would
    // show: {0, 1, 0} would come out as (5, 1, 0).
    TestApp _app = TestApp::WithScene(
        R"(
- { name: Effects, position: [5, 0, 0], EffectController: { _parent: . } }
- { name: Point, position: [1, 2, 3] }
)",
        {{"Puff.yaml", "{ particles: { burst: 1 }, CustomEffect: { _effect: . } }"},
         {"Flame.yaml", "{ particles: { burst: 1 }, CustomEffect: { _effect: ., IsEndless: true } }"},
         {"Empty.yaml", "{ CustomEffect: { IsEndless: true } }"}});
};

TEST_F(EffectControllerTest, AnEffectGoesAtTheTimeSetWhenItFirstStartedUnlessItIsEndless) {
    const Ref<CustomEffect> puff = Spawn("Puff");
    const Ref<CustomEffect> flame = Spawn("Flame");
    const Ref<CustomEffect> empty = Spawn("Empty");
    EXPECT_THAT(_app.Log().TakeErrors(), ElementsAre("CustomEffect Empty(Clone) _effect is null"));
    EXPECT_FALSE(Spawn("Missing"));

    _app.Run(0.9);
    // Restarting moves the effect but does not prolong it: at 0.9 + 0.2 = 1.1 seconds Puff is
    // gone. Empty goes too, although marked endless, as it has nothing to play.
    EffectController::Instance().Restart(puff, &TestApp::Find("Effects"), {0, 1, 0});
    EXPECT_EQ(puff->Position(), Vec3(0, 1, 0));
    EXPECT_TRUE(empty);
    _app.Run(0.2);
    EXPECT_FALSE(puff);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(flame);
}

TEST_F(EffectControllerTest, ARecordNeedsAnEffectAndAPointButNoParent) {
    EffectController& effects = EffectController::Instance();
    CustomEffectData data;
    EXPECT_FALSE(data.Validate(false));
    EXPECT_FALSE(effects.Spawn(data));
    data.Effect = Template<CustomEffect>::Load("Puff");
    EXPECT_FALSE(effects.Spawn(data));
    // The two errors come from the two spawns, in that order; the Validate(false) before them logs
    // nothing.
    EXPECT_THAT(_app.Log().TakeErrors(), ElementsAre("effect is null", "SpawnPoint is null"));

    data.SpawnPoint = TestApp::Find("Point");
    const Ref<CustomEffect> effect = effects.Spawn(data);
    EXPECT_EQ(effect->Owner().Parent()->Name(), "Effects");
    EXPECT_EQ(effect->Position(), Vec3(1, 2, 3));
    data.Parent = data.SpawnPoint;
    EXPECT_EQ(effects.Spawn(data)->Owner().Parent()->Name(), "Point");
}

}  // namespace
}  // namespace game
