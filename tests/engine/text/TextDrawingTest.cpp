#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/text/TextBlock.h"
#include "support/TestApp.h"

namespace engine {
namespace {

TEST(TextDrawing, ALetterHasASharpFillAndAnOutlineOfItsWidthAtAnySize) {
    test::TestApp app;
    Window window({.offscreen = true});
    Renderer renderer(window);
    for (const float fontSize : {30.0f, 200.0f}) {
        TextBlock block({.fontSize = fontSize, .outline = 0.1f, .outlineColour = {1, 0, 0}});
        block.SetText("I");
        DrawList list;
        list.AddRect({}, Mat4(1), {{0, 0}, {540, 960}}, {0, 0, 1});
        block.Draw(list, Mat4(1), {{0, 0}, {540, 960}}, {0, 1, 0});
        renderer.Draw(list);

        const Screenshot shot = renderer.Capture();
        float outlineWidth = 0;
        int mixedPixels = 0;
        for (int x = 0; x < shot.size.x; ++x) {
            const Colour pixel = shot.At({x, 480});
            // The row crosses the outline on both sides of the stem, so half the sum of red is the
            // width of one side: at size 200, about 40 pixels of red give 20. Blended pixels count
            // in proportion.
            outlineWidth += pixel.r / 2;
            // Where no channel comes near 1, two colours are blended. The row has four edges, an
            // outer and an inner one on each side.
            mixedPixels += std::max({pixel.r, pixel.g, pixel.b}) < 0.95f;
        }
        EXPECT_GT(shot.At({270, 480}).g, 0.95f) << fontSize;
        EXPECT_NEAR(outlineWidth, 0.1f * fontSize, 0.6f);
        EXPECT_LE(mixedPixels, 4) << "one for each edge at most, at size " << fontSize;
    }
}

}  // namespace
}  // namespace engine
