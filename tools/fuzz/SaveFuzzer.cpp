// The saved game's text, read into the game's tree: whatever is read must write back and read again the same.
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/content/Json.h"
#include "fuzz/Fuzzing.h"
#include "game/save/GameState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The tree's defaults come from the shipped settings.
    static const engine::Application application(
        {.contentFolders = {fuzz::ShippedContent()}, .dataFolder = fuzz::Fresh("data"), .unixTime = 1'800'000'000});

    game::GameState tree;
    if (!engine::FromJson(tree, fuzz::Text(data, size))) return 0;
    const std::string written = engine::ToJson(tree);
    game::GameState again;
    if (!engine::FromJson(again, written)) fuzz::Fail("a save that was written cannot be read");
    if (engine::ToJson(again) != written) fuzz::Fail("a save read back differs from the one written");
    return 0;
}
