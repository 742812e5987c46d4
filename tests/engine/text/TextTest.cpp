/*
 * Follows text from bytes to vertices: RichText::Parse makes symbols from UTF-8 and tags,
 * TextLayout::Of places them in a box, and TextBlock, Text and WorldText draw the result. Shown,
 * LayOut and Lines reduce the first two stages to values that are easy to compare. Tests that draw
 * the coin build their app with the Coin files, because a sprite tag counts as one only if its
 * picture is found under icons.
 */
#include "engine/core/Random.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Ui.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;

const test::Files Coin{{"icons/coin.svg", R"(<svg viewBox="0 0 16 16"><circle cx="8" cy="8" r="8"/></svg>)"}};

/// Sprites read as '@'.
std::string Shown(std::string_view text, bool readTags = true) {
    std::u32string characters;
    for (const Symbol& symbol : RichText::Parse(text, readTags).symbols) {
        characters += symbol.sprite ? '@' : symbol.character;
    }
    return ToUtf8(characters);
}

// A side of 0 sets no limit, so the default box gives the text its natural size.
TextLayout LayOut(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
    return TextLayout::Of(RichText::Parse(text, true).symbols, style, box);
}

std::vector<std::string> Lines(const TextLayout& layout) {
    // Glyphs of one line share exactly the same pen height, so it can serve as the key. The y axis
    // points up, and the descending order puts the top line first.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const TextLayout::Item& item : layout.items) {
        if (item.glyph) byHeight[item.pen.y] += static_cast<char>(item.glyph->character);
    }
    std::vector<std::string> lines;
    for (const auto& [height, line] : byHeight) lines.push_back(line);
    return lines;
}

TEST(RichText, ReadsTagsAndLeavesAllElseAsItStands) {
    TestApp app(Coin);
    EXPECT_EQ(Shown(R"(10<sprite name="coin"><br><#FF000080>é€😀<<#00FF00>x)"), "10@\né€😀<x");
    EXPECT_EQ(Shown("a\tb\r\n\x01"), "a b\n");
    // Each byte outside a valid character gives one replacement sign: two for an overlong pair,
    // three for an encoded surrogate, and two for a sequence cut short after two bytes.
    EXPECT_EQ(Shown("\x80|\xC3|\xC0\xAF|\xED\xA0\x80|\xE2\x82"), "�|�|��|���|��");
    EXPECT_EQ(Shown("<br><#FF0000>", false), "<br><#FF0000>");
    // Near misses stay visible as typed. The one with a minus sign has six characters like a real
    // colour, but they are not six hexadecimal digits.
    for (const char* plain : {"<", "<>", "<br", "<b>", "1 < 2 > 0", "<#FFF>", "<#GG0000>", "<#-12345>", "<sprite>",
                              R"(<sprite name=">)", R"(<sprite name="coin>)", R"(<sprite name="../absent">)"}) {
        EXPECT_EQ(Shown(plain), plain);
    }
}

TEST(TextLayout, WrapsThenShrinksAndSplitsWordsLast) {
    TestApp app;
    const Vec2 twoWords = LayOut("mum mum").size;
    const TextLayout wrapped = LayOut("mum mum mum<br>mum", {}, {twoWords.x, 0});
    // The box is as wide as two words and one space, so the space that ends the first line must
    // not count towards its width.
    EXPECT_THAT(Lines(wrapped), ElementsAre("mum mum ", "mum", "mum"));
    EXPECT_EQ(wrapped.fontSize, 48);

    // The box is one line high, so wrapping at size 48 does not fit. A single line at a little
    // under two thirds of the size does, and is larger than two lines at half the size.
    const TextLayout shrunk = LayOut("mum mum mum", {}, twoWords);
    EXPECT_THAT(Lines(shrunk), ElementsAre("mum mum mum"));
    EXPECT_NEAR(shrunk.size.x, twoWords.x, 2);

    EXPECT_THAT(Lines(LayOut("mmmmmmmm", {}, {twoWords.x, 0})), ElementsAre("mmmmmmmm"));
    const Vec2 threeLetters(LayOut("mmm").size.x + 1, 0);
    // With shrinking ruled out, the word has to break. The extra pixel in the width leaves room
    // for rounding.
    EXPECT_THAT(Lines(LayOut("mmmmmmmm", {.shrinkTo = 1}, threeLetters)), ElementsAre("mmm", "mmm", "mm"));
    // However small the box, shrinking stops at 0.4 of 48, which is 19.2.
    EXPECT_EQ(LayOut("mum mum", {.wrap = false}, {1, 1}).fontSize, 48 * 0.4f);
    EXPECT_LT(LayOut("AV").items[0].advance, LayOut("A").items[0].advance) << "kerning";
    // A character the font lacks is laid out as a question mark.
    EXPECT_THAT(Lines(LayOut("a世")), ElementsAre("a?"));
}

TEST(TextBlock, DrawsAnyBytesInAnyBox) {
    TestApp app(Coin);
    // Fragments of tags and of UTF-8, which chance may also join into whole ones, such as the two
    // that make up the coin tag.
    const std::vector<std::string> pieces{"<",  ">", "<br>",     "<#",   "FF00FF", "<sprite name=\"", "coin\">", " ",
                                          "\n", "W", "\xF0\x9F", "\xFF", "é",      std::string(1, 0)};
    TextBlock block;
    RandomStream random;
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int count = random.Range(0, 30); count > 0; --count)
            text += pieces[random.Range(0, static_cast<int>(pieces.size()))];
        block.SetText(text);
        DrawList list;
        block.Draw(list, Mat4(1), {{}, Vec2(random.Range(-20, 200), random.Range(-20, 200))}, {});
        // Not a number fails here as well, since no comparison with it holds.
        for (const DrawList::Vertex& vertex : list.Vertices()) ASSERT_LT(glm::length(vertex.position), 1e4) << text;
    }
}

TEST(TextBlock, LaysOutAgainOnlyAfterAChange) {
    TestApp app;
    TextBlock block;
    block.SetText("one");
    // The address of the items shows whether the layout was kept. After a real change the content
    // is checked instead, because new items may land at the same address.
    const auto* items = block.Layout({}).items.data();
    block.SetText("one");
    block.PreferredSize(10);
    EXPECT_EQ(block.Layout({}).items.data(), items);
    block.SetText("three");
    EXPECT_EQ(block.Layout({}).items.size(), 5u);
    EXPECT_LT(block.Layout({80, 40}).fontSize, 48);
}

TEST(Text, PaintsOutlinesUnderFillsInOneBatchWithItsSprites) {
    auto app = TestApp::WithScene(R"(
- name: Hud
  Canvas: {}
  children: [{ name: Price, text: '1<#FF0000>2<sprite name="coin">', fit: both, outlineColour: black, shadow: 0 }]
)",
                                  Coin);
    DrawList list;
    Ui::Draw(list);
    EXPECT_EQ(list.Batches().size(), 1u);
    std::vector<std::array<std::uint8_t, 4>> colours;
    // Four vertices make one quad, so the first of each four stands for its colour.
    for (std::size_t index = 0; index < list.Vertices().size(); index += 4) {
        colours.push_back(list.Vertices()[index].colour);
    }
    const std::array<std::uint8_t, 4> black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    // Both outlines come before the fills, so the outline of one letter cannot cover its
    // neighbour. The sprite has no outline, and stays white although the red tag is still in
    // force.
    EXPECT_THAT(colours, ElementsAre(black, black, white, red, white));

    const float width = app.Find<RectTransform>("Price").Width();
    app.Find<Text>("Price").SetText("1234567");
    app.Step();
    EXPECT_GT(app.Find<RectTransform>("Price").Width(), width);
}

TEST(WorldText, FacesTheCameraAndStaysWithinItsBounds) {
    auto app = TestApp::WithScene(
        "- { name: Sign, worldText: Åg jump, position: [5, 1, 0], scale: 3, align: top-left, faceCamera: true, "
        "onTop: true }");
    const WorldText& sign = app.Find<WorldText>("Sign");
    DrawList list;
    // This view looks along the x axis, so text that faces it lies in the plane x = 5; unturned,
    // it would spread along x.
    sign.Draw({.right = Axis::Forward, .forward = -Axis::Right}, list);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_FALSE(list.Batches()[0].depthTest);
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        EXPECT_FLOAT_EQ(vertex.position.x, 5);
        // The alignment puts the text to one side of its position, so a sphere centred on the
        // position could miss its far end.
        EXPECT_LE(glm::distance(vertex.position, sign.Bounds()->centre), sign.Bounds()->radius);
    }
}

TEST(WorldText, ReportsAMissingSpriteAndAnOutlineTooWide) {
    auto app = TestApp::WithScene(R"(- { name: Sign, worldText: '<sprite name="con">', outline: 4 })", Coin);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(HasSubstr("outline"), HasSubstr("there is no sprite icons/con")));
}

}  // namespace
}  // namespace engine
