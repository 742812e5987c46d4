#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "bench/BareCrowd.h"
#include "bench/Melee.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/storage/WholeFile.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/player/Player.h"
#include "game/maps/MapSwitchManager.h"
#include "game/save/SaveManager.h"
#include "game/startup/GameController.h"
#include "playtest/Phone.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/AnswerWindows.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Hands.h"

namespace bench {
namespace {

using Milliseconds = std::vector<double>;

/// A game late in the campaign, as the store holds it: the base built up, and a mining quest running on the arena,
/// which the melee's kills do not bring to an end.
constexpr std::string_view LateGame = R"({
  "QuestsState": {
    "CompletedQuests": ["Quest01", "Quest02", "Quest03", "Quest04", "Quest05", "Quest06", "Quest07"],
    "MiniQuestIndex": 7
  },
  "TutorialState": {
    "CompletedTutorialSequenceNames":
      ["Move", "FirstCapsule", "FirstFight", "Income", "Balloon", "Teleport", "TeleportBack"]
  },
  "InventoryState": { "inventoryItemDatas": { "Coin": 2000, "Gem": 200 }, "WasGiveStartItems": true },
  "BuildingsState": {
    "BuildingPlaceStates": {
      "RecruitCapsule": { "$type": "SpawnCloneBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "SwordsmanCapsule": { "$type": "SpawnCloneBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "ArcherCapsule": { "$type": "SpawnCloneBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "SwordForge": { "$type": "EmptyBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "CrossbowForge": { "$type": "EmptyBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "LeatherArmoury": { "$type": "EmptyBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "KnightArmoury": { "$type": "EmptyBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "BalloonVat": { "$type": "SpawnCloneByItemBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "Cannon": { "$type": "GunBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "PotionStall": { "$type": "EmptyBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "CloneBuffStation": { "$type": "CloneBuffBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "RobotStation": { "$type": "RobotBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "DronePad": { "$type": "DroneBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "RocketPad": { "$type": "DroneBuildingState", "BuildingPlaceState": { "IsBuilt": true } },
      "Cauldron": { "$type": "BuffBuildingState", "BuildingPlaceState": { "IsBuilt": true } }
    }
  }
})";

constexpr double WarmUpSeconds = 5;  ///< Long enough for the sides to meet in the middle.
constexpr int Drawings = 5;          ///< Frames drawn at the end, spread over a second.
constexpr int MostFramesToMap = 600;

/// Where the player stands to watch: on the bridge at the arena's near edge, off the arena, so that no clone turns on
/// them and the camera takes the whole fight in.
constexpr engine::Vec3 Lookout{0, 0, -16};

double Percentile(Milliseconds times, double fraction) {
    if (times.empty()) return 0;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1) + 0.5);
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(rank));
    return times[rank];
}

/// In megabytes, a line of /proc/self/status: "VmHWM:" the most memory that the process has held, "VmRSS:" what it
/// holds now.
double ResidentMemory(std::string_view field) {
    std::istringstream status(engine::ReadWholeFile("/proc/self/status").value_or(""));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

double PeakResidentMemory() {
    return ResidentMemory("VmHWM:");
}

/// Milliseconds since the process began, to within the kernel's tick.
double SinceLaunch() {
    const std::string text = engine::ReadWholeFile("/proc/self/stat").value_or("");
    // The fields after the command's name, which is in brackets; the start time is the twentieth of them.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 0; index < 20; ++index) fields >> field;
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started) * 1000;
}

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void RunToMap(playtest::Phone& phone) {
    for (int frame = 0; engine::World::Current().FindAll<game::GameController>().empty(); ++frame) {
        if (frame == MostFramesToMap) throw std::runtime_error("The map did not load");
        phone.Step();
    }
    phone.Wait(1);
}

void StandAtLookout() {
    const std::vector<game::Player*> players = engine::World::Current().FindAll<game::Player>();
    if (players.empty()) throw std::runtime_error("There is no player");
    players.front()->Owner().SetPosition(Lookout);
}

/// Puts a game state, as the save holds it, into the store of a fresh data folder.
void StoreGame(const std::filesystem::path& folder, std::string_view game) {
    std::string text;
    for (const char letter : game) {
        if (letter == '\n') continue;
        if (letter == '"' || letter == '\\') text += '\\';
        text += letter;
    }
    std::ofstream store(folder / "store.json");
    store << fmt::format(R"({{"{}": "{}"}})", game::SaveManager::GameStateSaveKey, text);
    if (!store.flush()) throw std::runtime_error("The game could not be stored");
}

std::string ReadFile(const std::filesystem::path& file) {
    std::string reason;
    if (std::optional<std::string> text = engine::TryReadWholeFile(file, &reason)) return std::move(*text);
    throw std::runtime_error(fmt::format("{} cannot be read: {}", file.string(), reason));
}

/// Whatever covers the screen or pauses the game is answered as a player would; those frames are not timed.
class Watcher {
public:
    explicit Watcher(playtest::Phone& phone) : _phone(phone), _hands(phone), _answer(false) {}

    void AnswerWindows() {
        for (int frame = 0; engine::Time::Scale() == 0 || !_hands.CanSteer(); ++frame) {
            if (frame == MostPausedFrames) throw std::runtime_error("Something covers the screen for good");
            if (!_answer.TryAct(_hands)) _phone.Step();
        }
    }

private:
    static constexpr int MostPausedFrames = 3600;  ///< A minute.

    playtest::Phone& _phone;
    playtest::Hands _hands;
    playtest::AnswerWindows _answer;
};

Milliseconds TimeMelee(playtest::Phone& phone, Watcher& watcher, Melee& melee, double seconds) {
    Milliseconds times;
    for (int frame = playtest::Phone::FramesIn(seconds); frame > 0; --frame) {
        watcher.AnswerWindows();
        melee.Replenish();
        const auto start = std::chrono::steady_clock::now();
        phone.Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

/// The crowd alone: everything else is switched off, so that only its agents walk.
Milliseconds TimeBareCrowd(int count, double seconds) {
    const std::vector<engine::NavAgent*> agents = engine::World::Current().FindAll<engine::NavAgent>();
    const auto clone = std::ranges::find_if(
        agents, [](const engine::NavAgent* agent) { return agent->Owner().Get<game::Clone>() != nullptr; });
    if (clone == agents.end()) throw std::runtime_error("No clone walks");
    // A copy of a clone's agent, which outlives the switch.
    engine::Object& model = engine::Object::Create("ModelAgent");
    model.SetActive(false);
    engine::NavAgent& settings = model.Add<engine::NavAgent>();
    BareCrowd::CopySettings(**clone, settings);
    for (const auto& root : engine::World::Current().Roots()) {
        if (root.get() != &model) root->SetActive(false);
    }

    BareCrowd crowd(count, settings);
    for (int frame = playtest::Phone::FramesIn(WarmUpSeconds); frame > 0; --frame) crowd.Step();
    Milliseconds times;
    for (int frame = playtest::Phone::FramesIn(seconds); frame > 0; --frame) times.push_back(crowd.Step());
    return times;
}

/// Launches the game and reloads its map many times over, as a player going through a teleport would. Prints how long
/// after the launch the first frame and the map's first frame came, how long each switch took, and the memory after
/// every 20. Frames are drawn only when asked for, and then count in the times.
int MeasureReloads(const app::LaunchOptions& options, int reloads, bool draw) {
    playtest::Phone phone(options);
    const auto show = [&] {
        if (draw) phone.Draw();
    };
    show();
    const double firstFrame = SinceLaunch();
    for (int frame = 0; engine::World::Current().FindAll<game::GameController>().empty(); ++frame) {
        if (frame == MostFramesToMap) throw std::runtime_error("The map did not load");
        phone.Step();
    }
    show();
    const double firstMap = SinceLaunch();
    phone.Wait(1);

    Milliseconds switches;
    std::vector<double> memory{ResidentMemory("VmRSS:")};
    for (int reload = 1; reload <= reloads; ++reload) {
        switches.push_back(MillisecondsOf([&] {
            game::MapSwitchManager::LoadScene(game::MapSwitchManager::MapSwitchName());
            phone.Step();
            show();
        }));
        // Long enough for what the scene starts to settle, and for anything that it leaks to show.
        phone.Wait(0.5);
        if (reload % 20 == 0) memory.push_back(ResidentMemory("VmRSS:"));
    }
    fmt::print(
        "{{\"first_frame_ms\": {:.0f}, \"first_map_ms\": {:.0f}, \"reloads\": {}, \"switch_ms\": {:.1f}, "
        "\"switch_max_ms\": {:.1f}, \"rss_mb\": [{:.1f}], \"peak_rss_mb\": {:.1f}}}\n",
        firstFrame, firstMap, reloads, Percentile(switches, 0.5), Percentile(switches, 1), fmt::join(memory, ", "),
        PeakResidentMemory());
    std::fflush(stdout);
    return phone.Quit();
}

/// Has the bot play on from the game already stored for `seconds`, and draws a frame every second of it. Prints the
/// median and the most of the draw calls and triangles of those frames, and the median frame, drawing aside.
int MeasurePlay(const app::LaunchOptions& options, double seconds) {
    playtest::Phone phone(options);
    playtest::Bot bot(phone, false);
    std::vector<double> calls;
    std::vector<double> triangles;
    phone.TakeTimings();
    for (int second = 0; second < static_cast<int>(seconds); ++second) {
        bot.PlayFor(1);
        const engine::RenderStats& stats = phone.Draw();
        calls.push_back(stats.drawCalls);
        triangles.push_back(stats.triangles);
    }
    fmt::print(
        "{{\"seconds\": {}, \"draw_calls\": {:.0f}, \"draw_calls_max\": {:.0f}, \"triangles\": {:.0f}, "
        "\"triangles_max\": {:.0f}, \"timings\": {}}}\n",
        static_cast<int>(seconds), Percentile(calls, 0.5), Percentile(calls, 1), Percentile(triangles, 0.5),
        Percentile(triangles, 1), phone.TakeTimings());
    std::fflush(stdout);
    return phone.Quit();
}

}  // namespace

int Run(int argc, const char* const* argv) try {
    app::LaunchOptions options;
    int clones = 0;
    int reloads = 0;
    bool draw = false;
    double seconds = 10;
    app::CommandLine commandLine(
        "throng-bench",
        "Times the game with clones fighting on the arena, then a bare crowd of as many agents, "
        "and prints the figures as one line of JSON.",
        options);
    CLI::App& parser = commandLine.Parser();
    CLI::Option* clonesOption = parser.add_option("--clones", clones, "How many clones fight at once")
                                    ->option_text("N")
                                    ->check(CLI::Range(4, 5000));
    parser.add_option("--reloads", reloads, "Instead of a melee, time the launch and that many reloads of the map")
        ->option_text("N")
        ->excludes(clonesOption)
        ->check(CLI::Range(1, 100000));
    parser.add_flag("--draw", draw, "With --reloads, draw every frame that is timed");
    std::filesystem::path save;
    parser.add_option("--play", save, "Instead of a melee, let the bot play on from this saved game, drawing")
        ->option_text("SAVE.json")
        ->excludes(clonesOption)
        ->check(CLI::ExistingFile);
    parser.add_option("--seconds", seconds, "How long each part is timed, after the warm-up")
        ->option_text("SECONDS")
        ->check(CLI::Range(0.1, 600.0));
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    if (clones == 0 && reloads == 0 && save.empty()) {
        fmt::print(stderr, "throng-bench: one of --clones, --reloads and --play is needed\n");
        return app::BadUsage;
    }

    std::optional<playtest::TemporaryFolder> data;
    if (options.application.dataFolder.empty()) {
        options.application.dataFolder = data.emplace().Path();
        StoreGame(data->Path(), save.empty() ? LateGame : ReadFile(save));
    }
    if (!save.empty()) return MeasurePlay(options, seconds);

    if (reloads > 0) return MeasureReloads(options, reloads, draw);

    playtest::Phone phone(options);
    Watcher watcher(phone);
    RunToMap(phone);
    StandAtLookout();
    Melee melee(clones);
    TimeMelee(phone, watcher, melee, WarmUpSeconds);
    const Milliseconds frames = TimeMelee(phone, watcher, melee, seconds);
    const double memory = PeakResidentMemory();

    engine::RenderStats drawn;
    for (int drawing = 0; drawing < Drawings; ++drawing) {
        TimeMelee(phone, watcher, melee, 1.0 / Drawings);
        const engine::RenderStats& stats = phone.Draw();
        drawn.drawCalls = std::max(drawn.drawCalls, stats.drawCalls);
        drawn.triangles = std::max(drawn.triangles, stats.triangles);
    }

    const Milliseconds crowd = TimeBareCrowd(clones, seconds);
    fmt::print(
        "{{\"clones\": {}, \"frame_ms\": {:.3f}, \"p99_ms\": {:.3f}, \"crowd_ms\": {:.3f}, \"draw_calls\": {}, "
        "\"triangles\": {}, \"rss_mb\": {:.1f}}}\n",
        clones, Percentile(frames, 0.5), Percentile(frames, 0.99), Percentile(crowd, 0.5), drawn.drawCalls,
        drawn.triangles, memory);
    std::fflush(stdout);
    return phone.Quit();
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return app::Failure;
}

}  // namespace bench
