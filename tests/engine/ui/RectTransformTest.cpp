/*
 * Builds small scenes and compares the edges of their rectangles on screen after resizes, moves,
 * copies and changes to layouts. The screen starts at 540 by 960 pixels for a design of 1080 by
 * 1920 units, so lengths in the scene are halved. ExpectEdges looks a rectangle up by name and
 * reads its ScreenRect; where no Step precedes it, the change before it has to show at once and
 * not in the next frame.
 */
#include "engine/input/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using test::TestApp;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

/// Left, bottom, right and top, in pixels. The tests' screen has one pixel to two units.
void ExpectEdges(std::string_view name, const std::vector<float>& edges) {
    const Rect rect = TestApp::Find<RectTransform>(name).ScreenRect();
    EXPECT_THAT((std::vector{rect.min.x, rect.min.y, rect.max.x, rect.max.y}), Pointwise(FloatNear(0.01f), edges))
        << name;
}

TEST(RectTransformTest, AnchorsHoldOnEveryShapeOfScreenAndKeepWhatCodeHasMoved) {
    auto app = TestApp::WithScene(R"(
- canvas: screen
  children:
    - { name: Design, size: [1080, 1920] }
    - { name: Corner, anchor: top-right, size: [200, 100], margin: 20, position: [-100, 0] }
    - { name: Strip, anchor: bottom-stretch, size: [0, 80], margin: [40, 0], active: false,
        children: [{ name: Half, anchor: { min: [0.5, 0], max: 1 } }] }
)");
    // The right edge is 540 less 10 for the margin and 50 for the position, 480; the top is 960 -
    // 10 = 950.
    ExpectEdges("Corner", {380, 900, 480, 950});
    // Strip covers 20 to 520, and Half runs from its middle to its right end. Strip is inactive,
    // yet it is laid out all the same.
    ExpectEdges("Half", {270, 0, 520, 40});
    // The position is in screen pixels and applies to the pivot, here the top right corner.
    app.Find("Corner").SetPosition({300, 500, 0});
    app.Step();
    ExpectEdges("Corner", {200, 450, 300, 500});

    // The scale is the smaller of 720 / 1080 and 960 / 1920, so it stays 0.5, and Design is
    // centred with 90 pixels on either side. Corner keeps the 240 pixels from the right edge that
    // the move gave it.
    Screen::Resize({720, 960});
    app.Step();
    ExpectEdges("Design", {90, 0, 630, 960});
    ExpectEdges("Corner", {380, 450, 480, 500});
    ExpectEdges("Half", {360, 0, 700, 40});

    // Now the width sets the scale of 0.5, and the 300 pixels of spare height are shared as 150
    // above and below.
    Screen::Resize({540, 1260});
    app.Step();
    ExpectEdges("Design", {0, 150, 540, 1110});

    app.Find<RectTransform>("Strip").SetAnchor({{0, 0.5f}, {1, 1}});
    ExpectEdges("Half", {270, 630, 520, 1260});
}

TEST(RectTransformTest, AScreenCanvasThatCodeMovesOrReshapesIsFittedAgainInTheNextFrame) {
    auto app = TestApp::WithScene(R"(
- name: Holder
  children:
    - { name: Hud, canvas: screen, children: [{ name: Corner, anchor: top-right, size: 100 }] }
)");
    const std::vector<float> corner{490, 910, 540, 960};
    ExpectEdges("Corner", corner);
    const std::vector<std::function<void()>> changes{
        [&] {
            app.Find("Hud").SetPosition({10, 20, 0});
        },
        [&] { app.Find("Hud").SetLocalScale(Vec3(2)); },
        [&] {
            app.Find("Holder").SetPosition({-30, 0, 0});
        },
        [&] {
            app.Find<RectTransform>("Hud").SetSize({200, 200});
        },
        [&] { app.Find<RectTransform>("Hud").SetAnchor({.min = Vec2(0), .max = Vec2(0)}); },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        // Settles the canvas first, so that the change falls into a frame of its own and the one
        // Step after it has to put things right.
        app.Step();
        changes[change]();
        app.Step();
        SCOPED_TRACE(change);
        ExpectEdges("Corner", corner);
    }
}

TEST(RectTransformTest, ACopyIsInPlaceAtOnceAndStaysWhereItWasAskedFor) {
    auto app = TestApp::WithScene("- { name: Hud, canvas: screen, children: [{ name: Side, anchor: left }] }",
                                  {{"Tip.yaml", "{ anchor: top, size: [200, 100] }"},
                                   {"Bar.yaml", "{ canvas: screen, children: [{ name: Foot, anchor: bottom }] }"}});
    Template<>::Load("Bar").Instantiate();
    ExpectEdges("Foot", {245, 0, 295, 50});

    // The position given is that of the pivot, the middle of the top edge, so the copy hangs below
    // y = 200 and reaches 50 pixels to either side of x = 100.
    Object& tip = Template<>::Load("Tip").Instantiate({100, 200, 0}, {}, &app.Find("Hud"));
    app.Step();
    ExpectEdges("Tip(Clone)", {50, 150, 150, 200});

    tip.SetParentInPlace(&app.Find("Side"));
    // Laying out again would move the copy if its offset were still reckoned from the former
    // parent.
    app.Find<RectTransform>("Hud").LayOut();
    ExpectEdges("Tip(Clone)", {50, 150, 150, 200});
}

TEST(RectTransformTest, LayoutsNestFitTheirContentAndCloseGaps) {
    auto app = TestApp::WithScene(R"(
- canvas: screen
  children:
    - name: List
      anchor: top-stretch
      layout: column
      fit: height
      spacing: 20
      padding: 40
      children:
        - { name: Back, anchor: fill }
        - { name: Badge, ignoreLayout: true }
        - { name: Header, anchor: top-stretch, size: [0, 200], margin: [100, 0] }
        - name: Row
          layout: row
          fit: both
          align: bottom
          children: [{ name: Small, size: 40 }, { name: Big, size: 120, pivot: 0 }]
        - { name: Grid, layout: grid, size: [230, 0], fit: height, spacing: 20,
            children: [{ name: First }, {}, { name: Third }] }
)",
                                  {{"Cell.yaml", "{ anchor: centre, size: 200 }"}});
    // Downwards from 960: padding 20, Header 100, gap 10, Row 60, gap 10, which puts Grid at 760.
    // Its 115 pixels hold two cells of 50 with a gap of 10, so the third cell starts a second row.
    // Grid ends at 650, and the padding brings the foot of List, which Back fills, to 630. Back
    // and Badge take up no space themselves.
    ExpectEdges("Back", {0, 630, 540, 960});
    ExpectEdges("Header", {50, 840, 490, 940});
    ExpectEdges("Small", {230, 770, 250, 790});
    ExpectEdges("Big", {250, 770, 310, 830});
    ExpectEdges("First", {215, 710, 265, 760});
    ExpectEdges("Third", {215, 650, 265, 700});

    app.Find("Header").SetActive(false);
    app.Find("Small").SetActive(false);
    app.Step();
    // Without Header the row moves up to 940, and without Small it is 60 wide, centred on 270.
    ExpectEdges("Big", {240, 880, 300, 940});

    app.Find("Grid").Destroy();
    // No Step follows the destruction, yet Grid must already count as gone: Cell takes its place
    // below Row, at 880 - 10 = 870.
    Template<>::Load("Cell").Instantiate(&app.Find("List"));
    ExpectEdges("Cell(Clone)", {220, 770, 320, 870});
    ExpectEdges("Back", {0, 750, 540, 960});
}

TEST(RectTransformTest, ALayoutThatGoesThroughItsChildrenPlacesThoseThatAreInIt) {
    auto app = TestApp::WithScene(R"(
- canvas: screen
  children:
    - name: Row
      layout: row
      children:
        - { name: Plain }
        - { name: Loose, ignoreLayout: true }
        - { name: Hidden, active: false }
        - { name: Wide, anchor: top-stretch }
        - { name: Tall, anchor: left-stretch }
        - { name: Back, anchor: fill }
        - { name: Going }
    - name: Column
      layout: column
      children: [{ name: Across, anchor: top-stretch }, { name: Up, anchor: left-stretch }]
    - name: Off
      layout: row
      Layout: { enabled: false }
      children: [{ name: Idle }]
)");
    // With no Step afterwards it may still be among the children, but it must not count as placed.
    app.Find("Going").Destroy();
    std::vector<std::string> placed;
    for (const std::string_view parentName : {"Row", "Column", "Off"}) {
        const Object& parent = app.Find(parentName);
        const Layout* own = parent.Get<Layout>();
        // A disabled Layout is treated as none, and Idle must then not be placed either.
        const Layout* placing = own && own->IsEnabled() ? own : nullptr;
        for (const auto& child : parent.Children()) {
            const RectTransform& rectangle = *child->Get<RectTransform>();
            EXPECT_EQ(rectangle.IsPlacedBy(placing), rectangle.IsInLayout()) << child->Name();
            if (rectangle.IsPlacedBy(placing)) placed.push_back(child->Name());
        }
    }
    // A child that stretches along the direction of the layout is left out, while one that
    // stretches across it is placed: Tall stays in the row and Wide does not, and in the column it
    // is the other way round.
    EXPECT_THAT(placed, ElementsAre("Plain", "Tall", "Across"));
}

TEST(RectTransformTest, FaultsAreReportedAtLoad) {
    auto app = TestApp::WithScene(R"(
- { anchor: upper }
- { anchor: fill, fit: width }
- { name: Outside, anchor: top }
- { scroll: vertical, content: Outside }
- { panel: white, radius: -1 }
)");
    // Outside has no fault of its own; the third error belongs to the scroll, whose content does
    // not lie within it.
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre(HasSubstr("anchor"), HasSubstr("fit"), HasSubstr("content"), HasSubstr("radius")));
}

}  // namespace
