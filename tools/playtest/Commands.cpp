// Each command is a function that takes its arguments apart, before any game runs, and gives what is to be done.
// A new one joins the table at the end.
#include "playtest/Commands.h"

#include <algorithm>
#include <array>

#include "engine/content/Json.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/InputField.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "playtest/Arguments.h"
#include "playtest/Monkey.h"
#include "playtest/Phone.h"
#include "playtest/SceneView.h"
#include "playtest/Steering.h"
#include "playtest/Thumb.h"
#include "playtest/bot/Bot.h"
#include "services/Services.h"
#include "services/local/LocalAdMediation.h"

namespace playtest {
namespace {

using engine::Vec2;

// In seconds: how long `until` and `gone` wait when the line gives no time.
constexpr double DefaultPatience = 30;
constexpr double LongestWalk = 120;
constexpr double MostQuests = 1000;
constexpr double LongestClockJump = 1e11;

// Throws a plain `runtime_error`, not a `UsageError`, as the line was well formed and the game
// fell short of it. `Carry` logs it with the line's place, and that logged error turns the exit
// status into a failure.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Reads x before y, the order in which they are written; both must lie in the same range.
Vec2 ReadPair(Arguments& arguments, double min, double max) {
    const double x = arguments.Number(min, max);
    return {x, arguments.Number(min, max)};
}

/// From fractions of the screen, counted from its top left corner.
Vec2 ToPixels(Vec2 place) {
    // `Phone` counts from the lower left corner, so y is turned over: on a screen of 1000 by 2000,
    // the place (0.25, 0.1) becomes (250, 1800).
    return Vec2(place.x, 1 - place.y) * Vec2(engine::Screen::Size());
}

// As in the other parsers, the arguments are read now and copied into the lambda, since
// `arguments` is gone by the time the command runs.
Command Wait(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Phone& phone) { phone.Wait(seconds); };
}

Command Until(Arguments& arguments) {
    const std::string path = arguments.Word();
    const double seconds = arguments.IsEmpty() ? DefaultPatience : arguments.Seconds();
    return [=](Phone& phone) {
        // Waits for exactly one match: two keep it waiting just as none does. The test comes
        // before each step, so an object that is already there costs no frame. The default of 30 s
        // allows 1800 steps.
        for (int frame = Phone::FramesIn(seconds); frame > 0 && Matches(path).size() != 1; --frame) phone.Step();
        // The loop ends alike on success and on running out of time, so `Locate` has the last
        // word.
        Locate(path);
    };
}

// Looks at the scene as it is and runs no frame; put an `until` before it if the object has yet to
// appear. Without a text, finding the object is enough.
Command Expect(Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string wanted = arguments.IsEmpty() ? "" : arguments.Text();
    return [=](Phone&) {
        std::vector<std::string> texts = TextsUnder(Locate(path));
        // Part of a text will do, and case counts: `Level 1` is also found in `Level 12`.
        const auto holdsIt = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
        if (wanted.empty() || std::ranges::any_of(texts, holdsIt)) return;
        // Only for the message, once the search has failed; the quotes show where each text begins
        // and ends.
        std::ranges::transform(texts, texts.begin(), Quoted);
        Fail("{} does not show {}; its texts are [{}]", path, Quoted(wanted), fmt::join(texts, ", "));
    };
}

Command Tap(Arguments& arguments) {
    // The path is resolved when the command runs, so the object need not exist when the line is
    // read.
    return [path = arguments.Word()](Phone& phone) { phone.Tap(TapPoint(Locate(path))); };
}

Command Drag(Arguments& arguments) {
    const Vec2 from = ReadPair(arguments, 0, 1);
    const Vec2 to = ReadPair(arguments, 0, 1);
    const double seconds = arguments.Seconds();
    // The places stay fractions until the command runs, when the screen's size is asked for.
    return [=](Phone& phone) { phone.Drag(ToPixels(from), ToPixels(to), seconds); };
}

Command Stick(Arguments& arguments) {
    const Vec2 deflection = ReadPair(arguments, -1, 1);
    const double seconds = arguments.Seconds();
    return [=](Phone& phone) {
        Thumb thumb(phone);
        // The same deflection is given again for each frame of the time: `stick 1 0 0.5` calls
        // `Deflect` 30 times before the thumb lifts.
        for (int frame = Phone::FramesIn(seconds); frame > 0; --frame) thumb.Deflect(deflection);
        thumb.Lift();
    };
}

Command Walk(Arguments& arguments) {
    return [path = arguments.Word()](Phone& phone) {
        const engine::Ref<engine::Object> target = Locate(path);
        engine::Vec3 goal = target->Position();
        // Asked once, at the start, so that a hopeless walk fails at once and not after 7200
        // frames.
        if (!Steering::CanReach(goal)) Fail("no way leads to {}", path);
        Steering steering(phone);
        for (int frame = Phone::FramesIn(LongestWalk); frame > 0; --frame) {
            // Follows a target that moves. If the target is destroyed on the way, the last known
            // position remains the goal.
            if (target) goal = target->Position();
            if (steering.StepTowards(goal)) return;
        }
        Fail("the player did not get to {} in {} s", path, LongestWalk);
    };
}

Command Type(Arguments& arguments) {
    return [text = arguments.Text()](Phone& phone) {
        if (!engine::InputField::Focused()) Fail("no field has the focus");
        // Posting only hands the text over; the step after it is the frame in which the game takes
        // it in.
        engine::Input::Post(engine::TypedText{text});
        phone.Step();
    };
}

Command Autoplay(Arguments& arguments) {
    // The first word decides between the two forms. Anything but `quests` is left in place and
    // read as seconds, and only the `quests` form can have the bot watch videos.
    if (!arguments.TakeIf("quests")) {
        return [seconds = arguments.Seconds()](Phone& phone) { Bot(phone, /*watchesVideos=*/false).PlayFor(seconds); };
    }
    const int count = static_cast<int>(arguments.Number(0, MostQuests));
    const bool watchesVideos = arguments.TakeIf("videos");
    return [=](Phone& phone) { Bot(phone, watchesVideos).PlayUntilQuests(count); };
}

Command MonkeyAbout(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Phone& phone) { Monkey(phone).PlayFor(seconds); };
}

Command Focus(Arguments& arguments) {
    // `Choice` gives a position, so `on` must stay first in the list: 0 means focused.
    return [focused = arguments.Choice({"on", "off"}) == 0](Phone& phone) { phone.SetFocus(focused); };
}

Command Clock(Arguments& arguments) {
    return [seconds = arguments.Number(-LongestClockJump, LongestClockJump)](Phone&) {
        // A jump from the present wall clock, not a time to set: 86400 moves it on by a day,
        // -86400 back by one. No frame runs here.
        engine::Time::SetUnixNow(engine::Time::UnixNow() + seconds);
    };
}

Command Ads(Arguments& arguments) {
    using enum services::AdMode;
    // The two lists go in step: `no-fill` is at position 1 and so picks `NoFill`. Change both
    // together.
    const auto mode = std::array{Fill, NoFill, FailToShow}[arguments.Choice({"fill", "no-fill", "fail-to-show"})];
    // The cast is to a reference, so with any other ad service the command fails with
    // `std::bad_cast`.
    return [=](Phone&) { dynamic_cast<services::LocalAdMediation&>(*services::Services::Current().ads).SetMode(mode); };
}

Command Shot(Arguments& arguments) {
    // `Phone::Shoot` makes the folders on the way to the file.
    return [file = arguments.Word()](Phone& phone) { phone.Shoot(file); };
}

Command Tree(Arguments& arguments) {
    if (!arguments.IsEmpty()) {
        return [path = arguments.Word()](Phone&) { fmt::print("{}", DescribeTree(Locate(path))); };
    }
    return [](Phone&) {
        for (const auto& root : engine::World::Current().Roots()) fmt::print("{}", DescribeTree(*root));
    };
}

// Takes no arguments and need not check for them: `ParseCommand` refuses whatever words a parser
// leaves over.
Command State(Arguments& /*arguments*/) {
    return [](Phone&) { fmt::print("{}\n", engine::ToJson(game::Facade::State())); };
}

Command Timings(Arguments& /*arguments*/) {
    // Taking the timings also clears them, so a second `timings` covers only the frames run since
    // the first.
    return [](Phone& phone) { fmt::print("{}\n", phone.TakeTimings()); };
}

// Nothing after this line of the script runs, as the process ends here.
Command Kill(Arguments& /*arguments*/) {
    return [](Phone& phone) { phone.Kill(); };
}

// The reverse of `until`: waits until nothing matches, and several matches are no error while it
// waits.
Command Gone(Arguments& arguments) {
    const std::string path = arguments.Word();
    const double seconds = arguments.IsEmpty() ? DefaultPatience : arguments.Seconds();
    return [=](Phone& phone) {
        for (int frame = Phone::FramesIn(seconds); frame > 0 && !Matches(path).empty(); --frame) phone.Step();
        // Counts afresh after the loop, since the last step may have removed the last match. Zero
        // passes.
        if (const std::size_t count = Matches(path).size()) Fail("{} active objects still match {}", count, path);
    };
}

struct Entry {
    std::string_view usage;  ///< Begins with the command's name.
    Command (*parse)(Arguments&);

    // `tap PATH` gives `tap`. In `state` there is no blank, so `find` gives `npos` and `substr`
    // takes the whole.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// Searched from the top, so names must differ, or the later entry is never reached. The help lists
// the commands in this order.
constexpr std::array Table{
    Entry{"wait SECONDS", Wait},
    Entry{"until PATH [SECONDS]", Until},
    Entry{"expect PATH [TEXT]", Expect},
    Entry{"tap PATH", Tap},
    Entry{"drag X1 Y1 X2 Y2 SECONDS", Drag},
    Entry{"stick X Y SECONDS", Stick},
    Entry{"walk PATH", Walk},
    Entry{"type TEXT", Type},
    Entry{"autoplay SECONDS | quests N [videos]", Autoplay},
    Entry{"focus on|off", Focus},
    Entry{"clock SECONDS", Clock},
    Entry{"ads fill|no-fill|fail-to-show", Ads},
    Entry{"shot FILE.png", Shot},
    Entry{"tree [PATH]", Tree},
    Entry{"state", State},
    Entry{"timings", Timings},
    Entry{"kill", Kill},
    Entry{"gone PATH [SECONDS]", Gone},
    Entry{"monkey SECONDS", MonkeyAbout},
};

}  // namespace

// `Arguments` only views `line`, which must outlive this call; the finished command holds its own
// copies. An empty `Command` throws when called, so test the result first.
Command ParseCommand(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return {};
    const std::string name = arguments.Word();
    const auto* entry = std::ranges::find(Table, name, &Entry::Name);
    // Thrown outside the `try`, as without an entry there is no usage to add.
    if (entry == Table.end()) throw UsageError(fmt::format("there is no command \"{}\"", name));
    try {
        Command command = entry->parse(arguments);
        // `wait 5 6` ends here and is reported as `too many arguments (usage: wait SECONDS)`.
        if (!arguments.IsEmpty()) throw UsageError("too many arguments");
        return command;
    } catch (const UsageError& error) {
        throw UsageError(fmt::format("{} (usage: {})", error.what(), entry->usage));
    }
}

std::string ListCommands() {
    std::string lines;
    // Indented to sit under the heading that the help's footer puts above them.
    for (const Entry& entry : Table) lines += fmt::format("  {}\n", entry.usage);
    return lines;
}

}  // namespace playtest
