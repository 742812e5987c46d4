// Texts with tags, laid out in boxes of any shape. The first bytes set the box and the style, the rest is the text.
#include <cmath>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "fuzz/Fuzzing.h"

namespace {

/// A number from -1000 to 1000, or 0 when the input has run out.
float TakeLength(std::string_view& bytes) {
    if (bytes.size() < 2) return 0;
    const int raw = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    bytes.remove_prefix(2);
    return static_cast<float>(raw - 32768) / 32.768f;
}

bool IsFinite(engine::Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The sprites that tags name are the shipped icons.
    static const engine::Application application(
        {.contentFolders = {fuzz::ShippedContent()}, .dataFolder = fuzz::Fresh("data"), .unixTime = 1'800'000'000});

    std::string_view bytes = fuzz::Text(data, size);
    const unsigned char flags = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
    if (!bytes.empty()) bytes.remove_prefix(1);
    engine::TextStyle style;
    style.tags = flags & 1;
    style.wrap = flags & 2;
    const engine::Vec2 box{TakeLength(bytes), TakeLength(bytes)};
    style.fontSize = std::abs(TakeLength(bytes)) + 1;
    style.shrinkTo = static_cast<float>((flags >> 2) + 1) / 64;
    style.lineSpacing = 0.5f + static_cast<float>(flags >> 4) / 8;

    const engine::RichText text = engine::RichText::Parse(bytes, style.tags);
    const engine::TextLayout layout = engine::TextLayout::Of(text.symbols, style, box);
    if (layout.items.size() != text.symbols.size()) fuzz::Fail("a symbol was lost in the layout");
    if (!std::isfinite(layout.fontSize) || layout.fontSize <= 0 || !IsFinite(layout.size)) {
        fuzz::Fail("the layout has no size");
    }
    for (const engine::TextLayout::Item& item : layout.items) {
        if (!IsFinite(item.pen) || !std::isfinite(item.advance)) fuzz::Fail("a symbol has no place");
    }
    return 0;
}
