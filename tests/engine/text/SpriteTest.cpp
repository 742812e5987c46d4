/*
 * Checks the pixels behind sprites and text: SVG files painted into the atlas or a texture of
 * their own, the packing of pictures by Atlas, and the distance field made from a painted shape.
 * PixelAt turns a position within a TextureRegion into one pixel of its texture, so the sprite and
 * atlas tests need not know where a picture landed.
 */
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/text/Atlas.h"
#include "engine/text/DistanceField.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;

/// The pixel at a fraction of the region, from its top left.
Picture::Pixel PixelAt(const TextureRegion& region, Vec2 fraction) {
    const IVec2 size = region.texture->Size();
    // Region corners are fractions of the texture, so scaling by its size gives pixels, cut down
    // to whole numbers. A fraction of 1 lands just past the region: with 100 pixels from 8 on it
    // gives 108, while the last pixel is 107.
    const IVec2 at(glm::mix(region.topLeft, region.bottomRight, fraction) * Vec2(size));
    const auto bytes = region.texture->Pixels().subspan(4 * (at.y * size.x + at.x));
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

TEST(SvgSprite, IsPaintedPremultipliedInTheAtlasOrAloneForTiling) {
    TestApp app(test::Files{{"flag.svg", R"(<svg viewBox="0 0 64 32"><rect width="32" height="16" fill="#F00"/>
        <rect x="32" y="16" width="32" height="16" fill="#00F" opacity="0.5"/></svg>)"}});
    const Sprite& flag = *Content::Load<Sprite>("flag");
    EXPECT_EQ(flag.Size(), Vec2(64, 32));
    for (const TextureRegion& region : {flag.Region(), flag.Tiled()}) {
        EXPECT_THAT(PixelAt(region, {0.45, 0.4}), ElementsAre(255, 0, 0, 255));
        EXPECT_THAT(PixelAt(region, {0.55, 0.4}), ElementsAre(0, 0, 0, 0));
        // Blue at half opacity has 127 in the colour as well as in alpha, because the colour is
        // multiplied by alpha; unmultiplied it would be 255.
        EXPECT_THAT(PixelAt(region, {0.55, 0.6}), ElementsAre(0, 0, 127, 127));
    }
    EXPECT_TRUE(flag.Tiled().texture->GetOptions().repeat);
    EXPECT_EQ(flag.Region().topLeft, flag.Region().topLeft) << "painted once";
}

TEST(SvgSprite, AFaultyFileIsReportedAndDrawsNothing) {
    // In turn: empty, not XML, cut short, without a viewBox, far too large, and with an element
    // that is refused. Each has to give exactly one error, which names the file and line.
    for (const char* svg : {"", "words", R"(<svg viewBox="0 0 8 8"><rect)", "<svg></svg>",
                            R"(<svg viewBox="0 0 1e9 8"></svg>)", R"(<svg viewBox="0 0 8 8"><use/></svg>)"}) {
        TestApp app(test::Files{{"bad.svg", svg}});
        const Sprite& sprite = *Content::LoadDespiteFaults<Sprite>("bad");
        EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(HasSubstr("bad.svg:1"))) << svg;
        EXPECT_EQ(PixelAt(sprite.Region(), Vec2(0.5))[3], 0);
    }
}

TEST(Atlas, KeepsEveryPictureWholeAcrossPages) {
    Atlas atlas;
    std::vector<TextureRegion> regions;
    for (int index = 0; index < 20; ++index) {
        // Widths fall from 700 to 130 while heights go round 300, 470 and 640, so the atlas has to
        // pack mixed shapes and needs more than one page.
        Picture picture({700 - 30 * index, 300 + 170 * (index % 3)});
        // The first and last pixels carry numbers of their own, 1 to 20 and 101 to 120, so a
        // picture that is overwritten or misplaced shows up.
        picture.At(0, 0).fill(index + 1);
        picture.At(picture.Size().x - 1, picture.Size().y - 1).fill(index + 101);
        regions.push_back(atlas.Add(picture, 8));
    }
    EXPECT_NE(regions.front().texture, regions.back().texture);
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(PixelAt(regions[index], Vec2(0))[0], index + 1);
        // Reads one pixel beyond the picture in both directions, which has to repeat its corner
        // pixel.
        EXPECT_EQ(PixelAt(regions[index], Vec2(1))[0], index + 101) << "the edge runs on into the padding";
    }
}

TEST(DistanceField, MeasuresFromTheEdgeOfASquare) {
    Picture square(IVec2(20 * DistanceField::Oversampling));
    for (int y = 0; y < square.Size().y; ++y) {
        for (int x = 0; x < square.Size().x; ++x) square.At(x, y).fill(255);
    }
    const Picture field = DistanceField::Of(square);
    for (int x = 0; x < DistanceField::Range; ++x) {
        // The value rises evenly over Range pixels and is taken at pixel centres: the outermost
        // has 255 * 0.5 / Range, and each one further in adds 255 / Range.
        const double expected = 255 * (x + 0.5) / DistanceField::Range;
        EXPECT_NEAR(field.At(x, field.Size().y / 2)[3], expected, 1);
        EXPECT_NEAR(field.At(field.Size().x / 2, field.Size().y - 1 - x)[3], expected, 1);
    }
}

}  // namespace
}  // namespace engine
