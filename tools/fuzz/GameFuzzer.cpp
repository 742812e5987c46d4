// A saved game of any content, loaded as the player's and played: every save that reads as a tree must give a game
// that starts and reaches its map.
#include <optional>

#include "app/GameLaunch.h"
#include "engine/content/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "fuzz/Fuzzing.h"
#include "game/maps/UIFade.h"
#include "game/save/SaveManager.h"
#include "game/startup/GameController.h"

namespace {

// At 1/60 of a second a step, 300 frames are 5 seconds of game time and 120 are 2.
constexpr int MostFramesToMap = 300;
constexpr int FramesOnMap = 120;

// An enabled image under the first fade hides the map. With no fade in the world, a
// `GameController` being there is enough.
bool IsMapInView() {
    const auto fades = engine::World::Current().FindAll<game::UIFade>();
    if (!fades.empty() && fades.front()->Owner().GetInChildren<engine::Image>()->IsEnabled()) return false;
    return !engine::World::Current().FindAll<game::GameController>().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<engine::Value> tree = engine::ParseJson(text);
    // Anything but a JSON map ends here, before a launch is built.
    if (!tree || !tree->IsMap()) return 0;

    app::GameLaunch launch({.application = {.contentFolders = {fuzz::ShippedContent()},
                                            .dataFolder = fuzz::Fresh("data"),
                                            .unixTime = 1'800'000'000}});
    // The raw text is stored, not the parsed tree written out again, so the game meets the input's
    // own bytes. It must be in place before `Start`.
    engine::Store::Current().Set(std::string(game::SaveManager::GameStateSaveKey), std::string(text));
    engine::Store::Current().Flush();
    launch.Start();
    // The view is tested before the limit, so a map that appears on the 300th step still passes.
    for (int frame = 0; !IsMapInView(); ++frame) {
        if (frame == MostFramesToMap) fuzz::Fail("the map did not come into view");
        launch.App().Step(1.0 / 60);
    }
    for (int frame = 0; frame < FramesOnMap; ++frame) launch.App().Step(1.0 / 60);
    launch.Quit();
    return 0;
}
