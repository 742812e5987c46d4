/*
 * Checks the small widgets on scenes written as YAML text, with time driven by hand. Step advances
 * by frames and Run by seconds, so an expectation on a moving value holds just for the exact time
 * driven before it. Where a widget must react inside a call, the check follows with no step
 * between. The cone tests also add a component of their own, which writes down the callbacks it
 * gets.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/conditions/ConditionManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/ui/widgets/ConeVision.h"
#include "game/ui/widgets/ProgressBarUI.h"
#include "game/ui/widgets/SafeArea.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/widgets/ScrollViewFocusFunctions.h"
#include "game/ui/widgets/UIScaler.h"
#include "support/GameContent.h"

namespace game {
namespace {

using test::TestApp;

TEST(Widgets, BarsClampTheirFillAndNothingOfNothingIsEmpty) {
    TestApp app = TestApp::WithScene(R"(
- { name: Plain, Image: {}, ProgressBarUI: { FillImage: . } }
- { name: Eased, Image: { fill: 0 }, AnimatedProgressBar: { FillImage: ., _speed: 6 } }
)");
    for (const auto& [current, max, fill] :
         {std::array{5.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.75f}, {-1.0f, 10.0f, 0.0f}}) {
        // A maximum of zero means full if there is anything and empty if not: 5 of 0 gives 1, 0 of
        // 0 gives 0. Other ratios are clamped, which lifts -1 of 10 to 0.
        app.Find<ProgressBarUI>("Plain").SetValue(current, max);
        EXPECT_EQ(app.Find<Image>("Plain").FillAmount(), fill) << current << " of " << max;
    }

    app.Find<ProgressBarUI>("Eased").SetValue(1, 1);
    app.Step(2);
    // The easing closes part of the remaining gap in a frame, a tenth at speed 6 and 60 frames a
    // second: 0.1, then 0.1 + 0.9 * 0.1 = 0.19. A linear fill would reach 0.2.
    EXPECT_NEAR(app.Find<Image>("Eased").FillAmount(), 0.19, 1e-4);
}

TEST(Widgets, APopRunsWhileTheGameIsPausedAndIsCutShortByTheNext) {
    TestApp app = TestApp::WithScene(R"(
- name: Pop
  scale: 0
  ScaleUpObject: { _fromScaleUp: 0, _toScaleUp: 2, _isHide: true, _hideObjects: [Part] }
  children: [{ name: Part, active: false }]
)");
    Time::SetScale(0);
    ScaleUpObject& pop = app.Find<ScaleUpObject>("Pop");
    // Held by reference, so that the later checks read the scale as it is by then.
    const Vec3& scale = pop.Owner().LocalScale();
    pop.ScaleUp();
    app.Run(0.25);
    pop.ScaleUp();
    app.Run(0.25);
    // The second call starts over from 0, so a quarter of a second has passed and not a half.
    // Halfway through an ease-out the scale is 2 * (1 - 0.5 * 0.5) = 1.5.
    EXPECT_NEAR(scale.x, 1.5, 0.01);

    pop.ScaleDown();
    app.Run(0.25);
    // The shrinking cut short here must not finish later, or it would hide Part and spoil the
    // final scale of 2.
    pop.ScaleUp();
    app.Run(1);
    EXPECT_EQ(scale.x, 2);
    EXPECT_TRUE(app.Find("Part").IsActive());

    pop.ScaleDown();
    app.Run(0.5);
    EXPECT_FALSE(app.Find("Part").IsActive());

    pop.ScaleUpAndDown();
    app.Run(0.5);
    EXPECT_EQ(scale.x, 2);
    app.Run(0.5);
    EXPECT_EQ(scale.x, 0);
}

TEST(Widgets, AnInventoryPanelWaitsForItsCondition) {
    test::Files content = test::SmallGameContent();
    content["Gems.yaml"] = R"(
Image: {}
text: ""
InventoryPanelUI:
  _isShow: true
  _text: .
  _textPrefix: x
  _icon: .
  _itemAsset: ItemAssets/Gem
  _conditionData: { HasInventoryBalloonConditionData: { _itemAsset: ItemAssets/Balloon } }
)";
    TestApp app(content);
    InventoryManager::Load();
    const Object& panel = Template<>::Load("Gems").Instantiate();
    InventoryManager::AddToItem("Gem", 12345);
    app.Step();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(panel.Get<Text>()->GetText(), "");

    InventoryManager::AddToItem("Balloon", 1);
    // No step comes before this check: the panel has to appear, with its text up to date, within
    // the call that adds the balloon.
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.Get<Text>()->GetText(), "x12345");

    // Once met, the condition does not hide the panel again when the balloon is spent, and the
    // text goes on following the gems: 12345 - 45 = 12300.
    InventoryManager::Withdraw("Balloon", 1);
    InventoryManager::Withdraw("Gem", 45);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.Get<Text>()->GetText(), "x12300");
}

TEST(Widgets, TheSafeAreaFollowsTheScreenOnTheAxesThatConform) {
    TestApp app = TestApp::WithScene(R"(
- { canvas: screen, children: [{ name: Safe, anchor: fill, SafeArea: { ConformX: false } }] }
- { name: Bare, SafeArea: {} }
)");
    EXPECT_THAT(app.Log().TakeErrors(),
                testing::ElementsAre("Cannot apply safe area - no RectTransform found on Bare"));

    Screen::Resize({1080, 1920}, {50, 120, 50, 240});
    app.Step();
    // The rectangle is given by its two corners. Vertically it runs from 120 to 1920 - 240 = 1680,
    // while the insets of 50 are ignored because ConformX is off.
    EXPECT_EQ(app.Find<RectTransform>("Safe").ScreenRect(), (Rect{{0, 120}, {1080, 1680}}));
}

TEST(Widgets, TheScalerComparesItsLimitsWithTheSquaredDistance) {
    TestApp app = TestApp::WithScene(R"(
- name: Bar
  UIScaler: { _scaleTarget: ., _endPoint: ., _minScale: 1, _maxScale: 3, _minDistance: 1, _maxDistance: 17 }
)");
    // A distance of 3 squares to 9, halfway between the limits 1 and 17, which gives the scale
    // halfway between 1 and 3. The plain distance would lie only an eighth of the way along.
    app.Find<UIScaler>("Bar").UpdateScale({3, 0, 0});
    EXPECT_EQ(app.Find("Bar").LocalScale(), Vec3(2));
}

TEST(Widgets, FocusingCentresAnItemEvenInAWindowOfNoScale) {
    TestApp app = TestApp::WithScene(R"(
- canvas: screen
  children:
    - name: List
      size: 400
      scale: 0
      scroll: both
      content: Cells
      children:
        - { name: Cells, anchor: top, size: [300, 2400], children: [{ name: Item, anchor: bottom, position: [0, 650] }] }
)");
    ScrollView& list = app.Find<ScrollView>("List");
    const Vec2 before = list.NormalisedPosition();
    // Centring a point 10 above the bottom would need a negative position, (10 - 200) / (2400 -
    // 400), so y is clamped to 0. The content is narrower than the window, 300 against 400, so x
    // stays as it was.
    EXPECT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(list, Vec2(290, 10)), Vec2(before.x, 0));

    list.StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(list, app.Find<RectTransform>("Item"), {}, 1));
    app.Run(0.5);
    // The list travels 0.75, from 1 at the top to 0.25. Halfway through the second the ease-out
    // has covered 0.75 of that.
    EXPECT_NEAR(list.NormalisedPosition().y, 1 - 0.75 * 0.75, 0.01);
    app.Run(0.6);
    // At 0.25 the middle of the window lies 0.25 * (2400 - 400) + 200 = 700 above the bottom of
    // the cells.
    EXPECT_NEAR(list.NormalisedPosition().y, 0.25, 1e-4);
}

// Agrees to be seen whenever asked, so that the cone's own reach and angle decide what is written
// to seen.
struct Watched : Component, IVisionCheck {
    void OnVisionEnter(ConeVision& /*vision*/) override { seen += "enter "; }
    void OnVisionLeave(ConeVision& /*vision*/) override { seen += "leave "; }
    bool IsVisible(ConeVision& /*vision*/) override { return true; }

    std::string seen;
};

TEST(Widgets, AVisionConeIsCutShortBySolidsAndTracksWhatItSees) {
    TestApp app = TestApp::WithScene(R"(
- { name: Cone, shape: none, ConeVision: { meshFilter: ., visionDistance: 10, fieldOfView: 90, raycastCount: 3 } }
- { name: Post, position: [0, 0, 5], SphereCollider: { radius: 1 } }
)");
    const Watched& post = app.Find("Post").Add<Watched>();
    app.Step(2);
    const Mesh& mesh = app.Find<MeshRenderer>("Cone").GetMesh();
    // The counts fit two layers of four points, the apex and three ray ends: two fans of two
    // triangles take 12 indices, and four walls of two triangles take 24.
    ASSERT_EQ(mesh.Vertices().size(), 8);
    EXPECT_THAT(mesh.SubMeshes(), testing::ElementsAre(testing::SizeIs(12), testing::SizeIs(24)));
    // Three rays over 90 degrees stand 30 apart. The first, at -30, ends at x = -10 * sin 30 = -5,
    // and the middle one stops on the near side of the post, at 5 - 1 = 4.
    EXPECT_NEAR(mesh.Vertices()[1].x, -5, 1e-3);
    EXPECT_NEAR(mesh.Vertices()[2].z, 4, 1e-2);
    EXPECT_GT(mesh.Normals().front().y, 0);

    // Still within 10 units, but about 79 degrees off the axis, where the cone reaches 45 to a
    // side.
    post.Owner().SetPosition({5, 0, 1});
    app.Step(2);
    EXPECT_NEAR(mesh.Vertices()[2].z, 10, 1e-3);
    EXPECT_EQ(post.seen, "enter leave ");
    // The second frame of each found the rays where they were, and kept the mesh: its normals are still those of its
    // vertices.
    EXPECT_EQ(Mesh(mesh.Vertices(), mesh.SubMeshes()).Normals(), mesh.Normals());
}

// The cone keeps what its sphere met while nothing round it changes, but must still see which way it looks.
TEST(Widgets, AVisionConeSeesAnewAsItTurnsMovesOrWhatItMeetsChanges) {
    TestApp app = TestApp::WithScene(R"(
- { name: Cone, shape: none, ConeVision: { meshFilter: ., visionDistance: 10, fieldOfView: 90, raycastCount: 1 } }
- { name: Post, position: [0, 0, 5], SphereCollider: { radius: 1 } }
)");
    Watched& post = app.Find("Post").Add<Watched>();
    Object& cone = app.Find("Cone");
    // The order matters, since a change starts from the state the one before it left.
    const std::pair<std::function<void()>, std::string> changes[] = {
        {[] {}, "enter "},
        {[&] {
             cone.SetRotation(Euler({0, 180, 0}));
         },
         "leave "},
        {[&] { cone.SetRotation({}); }, "enter "},
        {[&] {
             cone.SetPosition({0, 0, -20});
         },
         "leave "},
        {[&] { cone.SetPosition({}); }, "enter "},
        {[&] { app.Find<Collider>("Post").SetEnabled(false); }, "leave "},
        {[&] { app.Find<Collider>("Post").SetEnabled(true); }, "enter "},
        {[&] {
             // The near side of the post is now at 10.5 - 0.2 = 10.3, just out of reach. Growing
             // the radius back to 1 brings it to 9.5, so a change of shape without movement must
             // be noticed too.
             app.Find<SphereCollider>("Post").SetRadius(0.2f);
             app.Find("Post").SetPosition({0, 0, 10.5f});
         },
         "leave "},
        {[&] { app.Find<SphereCollider>("Post").SetRadius(1); }, "enter "},
    };
    for (const auto& [change, seen] : changes) {
        change();
        app.Step(2);
        // Emptying the record leaves the next change with its own callbacks alone. The exact match
        // also shows that the second frame repeats nothing.
        EXPECT_EQ(std::exchange(post.seen, ""), seen) << seen;
    }
}

}  // namespace
}  // namespace game
