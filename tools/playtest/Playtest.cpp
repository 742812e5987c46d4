#include "playtest/Playtest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "engine/app/ProjectSettings.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/ContentCheck.h"
#include "game/base/buildings/AbstractBuilding.h"
#include "game/battle/ai/Ability.h"
#include "game/battle/ai/CircleNavigation.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/events/ArenaEvent.h"
#include "game/conditions/ConditionData.h"
#include "game/economy/rewards/RewardData.h"
#include "game/framework/Singleton.h"
#include "playtest/Arguments.h"
#include "playtest/Phone.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

constexpr std::int64_t DefaultClock = 1'800'000'000;
constexpr std::int64_t LatestClock = 253'402'300'799;  ///< The last second of the year 9999.

/// False after a logged failure.
bool Carry(const Script::Line& line, Phone& phone) {
    try {
        line.command(phone);
        std::fflush(stdout);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("{}: {}", line.place, error.what());
        return false;
    }
}

/// Stops at the first command that fails.
app::ExitStatus RunScript(const std::string& path, const app::LaunchOptions& options) {
    std::optional<Phone> phone;
    try {
        Script script(path);
        phone.emplace(options);
        while (!phone->HasContentFaults()) {
            const std::optional<Script::Line> line = script.Next();
            if (!line || !Carry(*line, *phone)) break;
        }
        return phone->Quit();
    } catch (const UsageError& error) {
        fmt::print(stderr, "throng-playtest: {}\n", error.what());
        if (phone) phone->Quit();
        return app::BadUsage;
    }
}

/// The kinds among which designers choose, in the order in which a kind is sorted into them.
struct KindGroup {
    std::string_view name;
    bool (*holds)(const engine::Described&);
};

template <class T>
bool IsA(const engine::Described& sample) {
    return dynamic_cast<const T*>(&sample) != nullptr;
}

constexpr std::array KindGroups{
    KindGroup{"building", IsA<game::AbstractBuilding>}, KindGroup{"component", IsA<engine::Component>},
    KindGroup{"ability", IsA<game::AbilityData>},       KindGroup{"condition", IsA<game::ConditionData>},
    KindGroup{"reward", IsA<game::RewardData>},         KindGroup{"buff", IsA<game::BuffAsset>},
    KindGroup{"event", IsA<game::ArenaEventData>},
};

/// What the game makes itself, so that no content has to name it: each scene controller where it is needed, and the
/// circle on which drones fly.
bool IsMadeByTheGame(const engine::Described& sample) {
    return IsA<game::SingletonBase>(sample) || IsA<game::CircleNavigation>(sample);
}

/// Prints a line for each kind of those groups that the content never names, but for those the game makes itself.
void ListUnusedKinds() {
    for (const engine::Kind* kind : engine::Kind::All()) {
        if (engine::Content::IsKindInUse(*kind)) continue;
        const std::unique_ptr<engine::Described> sample = kind->create();
        if (IsMadeByTheGame(*sample)) continue;
        const auto group = std::ranges::find_if(KindGroups, [&](const KindGroup& each) { return each.holds(*sample); });
        if (group != KindGroups.end()) fmt::print("unused {}: {}\n", group->name, kind->name);
    }
}

/// Leaves the data folder alone.
app::ExitStatus CheckContent(app::LaunchOptions options) {
    const TemporaryFolder data;
    options.application.dataFolder = data.Path();
    const engine::Application application(options.application);
    engine::ProjectSettings::Load();
    if (!engine::CheckContent()) return app::Failure;
    ListUnusedKinds();
    return app::Success;
}

}  // namespace

app::ExitStatus Run(int argc, const char* const* argv) try {
    app::LaunchOptions options;
    std::int64_t clock = DefaultClock;
    bool checkContent = false;
    std::string script;

    app::CommandLine commandLine("throng-playtest", "Runs the game under a script, with no display.", options);
    CLI::App& parser = commandLine.Parser();
    // The parser would wrap a negative seed round to a huge one.
    parser.add_option("--seed", options.application.seed, "The random seed")
        ->option_text("N")
        ->check([](const std::string& text) { return text.starts_with('-') ? "expected a whole number" : ""; });
    parser.add_option("--clock", clock, "The Unix time at launch")
        ->option_text("SECONDS")
        ->check(CLI::Range(std::int64_t{0}, LatestClock));
    parser.add_flag("--check-content", checkContent, "Report every fault in the content, and run nothing");
    parser.add_option("SCRIPT", script, "A file of commands, or - for standard input");
    parser.footer([] { return "Commands:\n" + ListCommands(); });
    parser.callback([&] {
        if (script.empty() && !checkContent) throw CLI::RequiredError("SCRIPT");
    });
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    options.application.unixTime = static_cast<double>(clock);

    if (checkContent) return CheckContent(options);
    return RunScript(script, options);
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return app::Failure;
}

}  // namespace playtest
