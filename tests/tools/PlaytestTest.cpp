// The script runner, run as a process.
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/storage/FileSystem.h"
#include "support/Folders.h"
#include "support/TestApp.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// What one run left behind: its exit status, or -1 if it did not exit normally, then its standard
// output and its standard error.
struct Outcome {
    int status;
    std::string printed;
    std::string log;
};

/// Runs one of the built programs in `folder`, with no display. `arguments` are as the shell takes them.
Outcome RunIn(const test::TempFolder& folder, std::string_view program, std::string_view arguments) {
    // The `cd` comes first, so relative names in `arguments`, and the two output files, belong to
    // `folder`. The arguments go in unquoted so that the shell acts on a redirection such as `-
    // <script`; a path with spaces needs quotes from the caller.
    const std::string command = fmt::format("cd '{}' && env -u DISPLAY '{}/{}' {} >printed 2>log",
                                            folder.Path().string(), test::BuildFolder().string(), program, arguments);
    // `system` returns a wait status, not the exit code, which has to be taken out of it with the
    // macros below.
    const int status = std::system(command.c_str());
    engine::FileSystem files;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files.Read(folder.Path() / "printed").value(),
            files.Read(folder.Path() / "log").value()};
}

// The scene behind the cases below. `Cover` lies at the same place as `Right` and comes after it,
// so it takes the touch. Two objects are named `Label`, to make that name ambiguous, and `Hidden`
// is inactive, so that commands do not find it. The raw string passes `\n` on to YAML, which turns
// it into a line break.
const test::Files Stage{{"content/Project.yaml", "ProjectSettings: { firstScene: Main }"},
                        {"content/scenes/Main.yaml", R"(
- name: Hud
  canvas: screen
  children:
    - { name: Left, position: [-200, 0], children: [{ name: Label, text: "Rank #1\nof 2" }] }
    - { name: Right, position: [200, 0], Button: {}, children: [{ name: Label, text: Covered }] }
    - { name: Cover, position: [200, 0], panel: white }
    - { name: Hidden, active: false, text: Unseen }
- { name: Rock, position: [1, -0.001, 2.5] }
)"}};

Outcome Play(const std::string& script, std::string_view arguments = "script", test::Files files = {}) {
    // The script takes the place of a file named "script" in `files`. `insert` skips names that
    // are already there, so a test's own `content/scenes/Main.yaml` wins over the one in `Stage`.
    files["script"] = script;
    files.insert(Stage.begin(), Stage.end());
    return RunIn(test::TempFolder(files), "throng-playtest", fmt::format("--content content {}", arguments));
}

TEST(PlaytestTest, PrintsTheTreeFromAFileOrStandardInput) {
    // The `#` inside the quotes is text, while the one after them starts a comment. One line ends
    // in `\r\n`, and the `until` allows no time, so its object must be there at once.
    const std::string script =
        "# A comment\n\nexpect Left \"Rank #1\"  # Another\r\nuntil /Hud/Right/Label 0\n"
        "tree Hud/Left\ntree Rock";
    for (const char* source : {"script", "- <script"}) {
        const Outcome outcome = Play(script, source);
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        // The tree shows a line break inside a text as `\n`, which keeps each object on one line.
        // The rock's height of -0.001 must come out as 0.00, without a minus sign.
        EXPECT_EQ(outcome.printed,
                  "/Hud/Left (170.00, 480.00, 0.00)\n"
                  "/Hud/Left/Label (170.00, 480.00, 0.00) \"Rank #1\\nof 2\"\n"
                  "/Rock (1.00, 0.00, 2.50)\n");
    }
}

// Status 2 stands for a bad option or a script that cannot be read or understood, and status 1 for
// a command that fails while the script runs.
TEST(PlaytestTest, BadUsageAndFailedCommandsEndTheRunWithOneLine) {
    struct Case {
        std::string script;
        std::string arguments;
        int status;
        std::string message;
    };
    // In the case with `jump`, the valid `tree` before it must print nothing, so the whole script
    // has to be checked before its first command runs. `/Left` fails because a leading slash ties
    // the path to the root, and the object is at `/Hud/Left`.
    const Case cases[] = {
        {"", "", 2, "SCRIPT is required"},
        {"", "nowhere", 2, "nowhere: the script cannot be read"},
        {"", "content", 2, "content: the script cannot be read"},
        {"", "--fast script", 2, "--fast"},
        {"", "--size 540 script", 2, "--size: expected WxH"},
        {"", "--size 0x960 script", 2, "--size: expected WxH"},
        {"", "--seed many script", 2, "--seed"},
        {"", "--seed -1 script", 2, "--seed"},
        {"", "--region USA script", 2, "--region: expected two letters"},
        {"", "--content nowhere script", 2, "--content"},
        {"tree\njump", "script", 2, "script:2: there is no command \"jump\""},
        {"wait", "script", 2, "too few arguments (usage: wait SECONDS)"},
        {"wait nan", "- <script", 2, "<stdin>:1: \"nan\" is no number"},
        {"kill now", "script", 2, "too many arguments"},
        {"ads maybe", "script", 2, "none of fill, no-fill, fail-to-show"},
        {"tap \"Left", "script", 2, "a quote is not closed"},
        {"expect Hidden", "script", 1, "script:1: no active object matches Hidden"},
        {"expect /Left", "script", 1, "no active object matches /Left"},
        {"until Hidden 1", "script", 1, "no active object matches Hidden"},
        {"expect Label", "script", 1, "2 active objects match Label"},
        {"expect Hud Unseen", "script", 1, "Hud does not show \"Unseen\""},
        {"tap Right", "script", 1, "/Hud/Cover would take the touch meant for /Hud/Right"},
        {"tap Left", "script", 1, "nothing takes a touch"},
        {"type Ada", "script", 1, "no field has the focus"},
        {"stick 1 0 1", "script", 1, "no joystick"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.script + " | " + each.arguments);
        // The added `tree` would print something if the run went on after the failure, so the
        // empty output below shows that it stopped.
        const Outcome outcome = Play(each.script + "\ntree", each.arguments);
        EXPECT_EQ(outcome.status, each.status);
        EXPECT_THAT(outcome.log, HasSubstr(each.message));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
        EXPECT_EQ(outcome.printed, "");
    }
}

TEST(PlaytestTest, FaultyContentIsReportedWholeAndNothingRuns) {
    const test::Files faulty{{"content/scenes/Main.yaml", "- name: A\n  position: here"},
                             {"content/templates/Unused.yaml", "name: B\n\nglitter: 3"}};
    for (const char* arguments : {"script", "--check-content"}) {
        const Outcome outcome = Play("tree", arguments, faulty);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.log,
                    AllOf(HasSubstr("scenes/Main.yaml:2: position"), HasSubstr("templates/Unused.yaml:3: glitter")));
        EXPECT_EQ(outcome.printed, "");
    }
    EXPECT_EQ(Play("", "--check-content").status, 0);
    EXPECT_THAT(Play("", "script", {{"content/Project.yaml", "name: A"}}).log, HasSubstr("expected a ProjectSettings"));
}

TEST(PlaytestTest, StatePrintsWhatIsSavedAndTheNextLaunchFindsIt) {
    // Both runs share this folder, and with it the data folder. The second script does not wait
    // for the map, so the map name that it prints has to come from what the first run saved.
    const test::TempFolder folder(test::Files{{"first", "until /Hud\nstate"}, {"second", "state"}});
    for (const char* script : {"first", "second"}) {
        const Outcome outcome = RunIn(folder, "throng-playtest", fmt::format("--data-dir data {}", script));
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        EXPECT_EQ(std::ranges::count(outcome.printed, '\n'), 1);
        EXPECT_THAT(outcome.printed, HasSubstr(R"("MapSwitchState":{"CurrentScene":"Map"})")) << script;
    }
}

TEST(PlaytestTest, OneSeedGivesOneRunOfTheSample) {
    // Each tour gets a fresh folder, so nothing carries over between runs but the seed. The
    // picture's path is relative to that folder, where `RunIn` starts the program.
    const auto tour = [](int seed) {
        const test::TempFolder folder;
        const Outcome outcome = RunIn(
            folder, "throng-sample",
            fmt::format("--seed {0} --content '{1}/content' --content '{2}/content' '{1}/tour.play'", seed,
                        (test::SourceFolder() / "tests/fixtures/sample").string(), test::SourceFolder().string()));
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        return std::pair(outcome.printed, engine::FileSystem().Read(folder.Path() / "build/shots/sample.png").value());
    };
    const auto [printed, picture] = tour(7);
    const auto [printedAgain, pictureAgain] = tour(7);
    EXPECT_EQ(printed, printedAgain);
    // Compared inside `EXPECT_TRUE` so that a failure does not print the bytes of both pictures.
    EXPECT_TRUE(picture == pictureAgain);
    // Another seed must change the printed text; otherwise the two equal runs would not show that
    // the seed matters.
    EXPECT_NE(printed, tour(8).first);

    // The wall's face is at 3, and the hero's radius is a half.
    EXPECT_THAT(printed, testing::ContainsRegex(R"(^/Hero \(2\.(49|50), 0\.0., -3\.50\))"));
}

TEST(PlaytestTest, TheBotAllowedVideosHasOnePayTheRestOfAPriceAndBuysAtOnce) {
    const test::TempFolder folder(test::Files{{"script", "autoplay quests 2 videos"}});
    const Outcome outcome = RunIn(folder, "throng-playtest", "--data-dir data --seed 1 script");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    const std::size_t video = outcome.printed.find("video building_place\n");
    // Stops the test here when there is no such line, since the positions below are counted from
    // it.
    ASSERT_NE(video, std::string::npos) << outcome.printed;
    // The start of the line after the video's. If the match is at 10, its line break is at 30 and
    // the next line starts at 31. That line must already be the purchase, with nothing printed in
    // between.
    const std::size_t next = outcome.printed.find('\n', video) + 1;
    EXPECT_THAT(outcome.printed.substr(next, outcome.printed.find('\n', next) - next), HasSubstr(" s  purchase "));
}

}  // namespace
