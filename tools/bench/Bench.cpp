#include "bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "bench/BareCrowd.h"
#include "bench/Melee.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/battle/clones/Clone.h"
#include "game/battle/player/Player.h"
#include "game/save/SaveManager.h"
#include "game/startup/GameController.h"
#include "playtest/Phone.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/AnswerWindows.h"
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

/// In megabytes, the most memory that the process has held.
double PeakResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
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

/// Puts the late game into the store of a fresh data folder.
void StoreLateGame(const std::filesystem::path& folder) {
    std::string text;
    for (const char letter : LateGame) {
        if (letter == '\n') continue;
        if (letter == '"' || letter == '\\') text += '\\';
        text += letter;
    }
    std::ofstream store(folder / "store.json");
    store << fmt::format(R"({{"{}": "{}"}})", game::SaveManager::GameStateSaveKey, text);
    if (!store.flush()) throw std::runtime_error("The late game could not be stored");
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

}  // namespace

int Run(int argc, const char* const* argv) try {
    app::LaunchOptions options;
    int clones = 0;
    double seconds = 10;
    app::CommandLine commandLine(
        "throng-bench",
        "Times the game with clones fighting on the arena, then a bare crowd of as many agents, "
        "and prints the figures as one line of JSON.",
        options);
    CLI::App& parser = commandLine.Parser();
    parser.add_option("--clones", clones, "How many clones fight at once")
        ->option_text("N")
        ->required()
        ->check(CLI::Range(4, 5000));
    parser.add_option("--seconds", seconds, "How long each part is timed, after the warm-up")
        ->option_text("SECONDS")
        ->check(CLI::Range(0.1, 600.0));
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    std::optional<playtest::TemporaryFolder> data;
    if (options.application.dataFolder.empty()) {
        options.application.dataFolder = data.emplace().Path();
        StoreLateGame(data->Path());
    }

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
