/*
 * Plays at random until its time is up. `PlayFor` calls `Act` again and again; `Act` picks one
 * doing, and the doing drives the `Phone`, which runs the frames. The doings draw their choices
 * from the one stream `_random`, so adding, dropping or reordering a draw changes all that a seed
 * does afterwards. Targets are looked up anew for each doing, because the frames in between may
 * open, close or destroy anything.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchHandler.h"
#include "engine/ui/Ui.h"
#include "playtest/Phone.h"
#include "playtest/SceneView.h"
#include "playtest/Thumb.h"
#include "services/Services.h"
#include "services/local/LocalAdMediation.h"

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr double Day = 24 * 60 * 60;
constexpr double Year = 365 * Day;

/// A second finger, besides the one that taps and drags.
constexpr int OtherFinger = 1;

/// The roots of what full-screen ads show; each has a `Close` button.
constexpr std::array AdScreens{"/RewardedAd", "/InterstitialAd"};

// Null when the game runs with another ad service; callers test for that and leave its mode alone.
services::LocalAdMediation* Ads() {
    return dynamic_cast<services::LocalAdMediation*>(services::Services::Current().ads.get());
}

bool IsAdShown() {
    for (const char* ad : AdScreens) {
        if (!Matches(ad).empty()) return true;
    }
    return false;
}

/// Buttons, fields, lists and joysticks that a touch at their centre would reach.
std::vector<engine::TouchHandler*> Tappables() {
    std::vector<engine::TouchHandler*> found = engine::World::Current().FindAll<engine::TouchHandler>();
    std::erase_if(found, [](engine::TouchHandler* handler) {
        // Keeps a handler only if a touch at its centre lands on its own object, which drops a
        // button covered by something else. Use the pointers before the next frame, which may
        // destroy what they point to.
        return engine::Ui::TouchTarget(engine::Ui::ScreenCentre(handler->Owner())) != &handler->Owner();
    });
    return found;
}

}  // namespace

// The frame is mixed in after the multiplication, so launches with the same seed still differ by
// the frame in which the monkey starts.
Monkey::Monkey(Phone& phone)
    : _phone(phone),
      _random(phone.Seed() * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(engine::Time::Frame())) {}

// The time is checked only between doings, so the last one runs to its end and may go beyond
// `seconds`; an `Idle` alone can take 30 s. Each doing has to run frames, or the end would come no
// nearer.
void Monkey::PlayFor(double seconds) {
    const double end = engine::Time::UnscaledNow() + seconds;
    while (!engine::Time::HasReached(end, true)) Act();
    // The pause goes first, since a paused game would not run the step below, in which it settles
    // into the restored state.
    _phone.SetPaused(false);
    _phone.SetFocus(true);
    if (services::LocalAdMediation* ads = Ads()) ads->SetMode(services::AdMode::Fill);
    _phone.Step();
}

void Monkey::Act() {
    // Only half the time, here and for typing, so that ads and focused fields meet the ordinary
    // doings as well.
    if (IsAdShown() && Chance(0.5)) return AnswerAd();
    if (engine::InputField::Focused() && Chance(0.5)) return Type();
    struct Doing {
        int weight;
        void (Monkey::*act)();
    };
    // The weights are shares of their sum, now 99: a button is tapped about 24 times in 99. They
    // need not add up to any set total.
    static constexpr std::array Doings{
        Doing{24, &Monkey::TapAButton},  Doing{4, &Monkey::TapRepeatedly}, Doing{3, &Monkey::TapTwoButtons},
        Doing{12, &Monkey::TapAnywhere}, Doing{12, &Monkey::DragAnywhere}, Doing{14, &Monkey::Steer},
        Doing{3, &Monkey::TwoFingers},   Doing{4, &Monkey::LoseFocus},     Doing{3, &Monkey::Minimise},
        Doing{3, &Monkey::MoveClock},    Doing{4, &Monkey::ChangeAds},     Doing{13, &Monkey::Idle},
    };
    int total = 0;
    for (const Doing& doing : Doings) total += doing.weight;
    int pick = _random.Range(0, total);
    for (const Doing& doing : Doings) {
        // Takes off one weight after another until the pick falls below zero. A pick of 30 goes to
        // 6, 2 and then -1, which is `TapTwoButtons`.
        if ((pick -= doing.weight) < 0) return (this->*doing.act)();
    }
}

void Monkey::TapAButton() {
    const std::vector<engine::TouchHandler*> targets = Tappables();
    if (targets.empty()) return TapAnywhere();
    const engine::TouchHandler& target = *targets[Index(targets.size())];
    // The centre is worked out before the tap runs a frame, while the target surely still exists.
    _phone.Tap(engine::Ui::ScreenCentre(target.Owner()));
    _phone.Wait(Between(0, 1));
}

void Monkey::TapRepeatedly() {
    const std::vector<engine::TouchHandler*> targets = Tappables();
    if (targets.empty()) return TapAnywhere();
    // In consecutive frames, as an impatient thumb does, whatever the first tap opened or closed.
    const Vec2 point = engine::Ui::ScreenCentre(targets[Index(targets.size())]->Owner());
    // Each tap takes two frames, down and up, with none in between. The point stays the same even
    // if the button has moved or gone.
    for (int tap = _random.Range(2, 5); tap > 0; --tap) _phone.Tap(point);
    _phone.Wait(Between(0, 1));
}

void Monkey::TapTwoButtons() {
    const std::vector<engine::TouchHandler*> targets = Tappables();
    if (targets.size() < 2) return TapAButton();
    // Two fingers on two of them, down and up in the same frames.
    const Vec2 first = engine::Ui::ScreenCentre(targets[Index(targets.size())]->Owner());
    const Vec2 second = engine::Ui::ScreenCentre(targets[Index(targets.size())]->Owner());
    // Posted without a step: the `Touch` that follows adds the first finger and runs the frame, so
    // both land in it together. The lifting below works the same way.
    engine::Input::Post(engine::Touch{.finger = OtherFinger, .phase = TouchPhase::Began, .position = second});
    _phone.Touch(TouchPhase::Began, first);
    engine::Input::Post(engine::Touch{.finger = OtherFinger, .phase = TouchPhase::Ended, .position = second});
    _phone.Touch(TouchPhase::Ended, first);
    _phone.Wait(Between(0, 1));
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    _phone.Touch(TouchPhase::Began, point);
    // Now and then a long press.
    if (Chance(0.2)) _phone.Wait(Between(0.3, 3));
    _phone.Touch(TouchPhase::Ended, point);
    _phone.Wait(Between(0, 0.5));
}

void Monkey::DragAnywhere() {
    _phone.Drag(AnyPoint(), AnyPoint(), Between(0.05, 3));
    _phone.Wait(Between(0, 0.5));
}

void Monkey::Steer() {
    const auto joysticks = engine::World::Current().FindAll<engine::Joystick>();
    // Without a joystick that has a free point there is nowhere to put the thumb, so it drags
    // instead.
    const bool free = std::ranges::any_of(
        joysticks, [](const engine::Joystick* joystick) { return joystick->FindFreePoint().has_value(); });
    if (!free) return DragAnywhere();
    Thumb thumb(_phone);
    for (int turn = _random.Range(1, 6); turn > 0; --turn) {
        // Up to 1.2 long, so that some pushes go beyond the unit circle: (0, 0.9) becomes (0,
        // 1.08).
        const Vec2 deflection = _random.InsideUnitCircle() * 1.2f;
        // The length of a turn is drawn once, as the loop starts, and the deflection holds for all
        // of it.
        for (int frame = Phone::FramesIn(Between(0.2, 3)); frame > 0; --frame) thumb.Deflect(deflection);
    }
    thumb.Lift();
}

void Monkey::TwoFingers() {
    const Vec2 held = AnyPoint();
    // Held with `OtherFinger`, as the doings called below use finger 0 and would otherwise lift
    // this one.
    _phone.Touch(TouchPhase::Began, held, OtherFinger);
    if (Chance(0.5)) {
        TapAButton();
    } else {
        DragAnywhere();
    }
    _phone.Touch(TouchPhase::Moved, AnyPoint(), OtherFinger);
    _phone.Touch(TouchPhase::Ended, held, OtherFinger);
}

void Monkey::LoseFocus() {
    // Sometimes with a finger still down, as when a call comes in mid-drag.
    const bool holding = Chance(0.3);
    const Vec2 point = AnyPoint();
    if (holding) _phone.Touch(TouchPhase::Began, point);
    _phone.SetFocus(false);
    _phone.Wait(Between(0, 5));
    _phone.SetFocus(true);
    if (holding) _phone.Touch(TouchPhase::Ended, point);
    _phone.Wait(Between(0, 0.5));
}

void Monkey::Minimise() {
    // In the background no frame runs, but the wall clock goes on.
    _phone.SetFocus(false);
    // Gives the game a frame without focus before the pause, after which none would run.
    _phone.Step();
    _phone.SetPaused(true);
    const double away = Chance(0.7) ? Between(1, 600) : Between(600, 2 * Day);
    engine::Time::SetUnixNow(engine::Time::UnixNow() + away);
    // The way back mirrors the way out: first the pause is lifted, then a frame runs, then the
    // focus returns.
    _phone.SetPaused(false);
    _phone.Step();
    _phone.SetFocus(true);
    _phone.Wait(Between(0, 1));
}

// Jumps add up over a run, and `PlayFor` does not take them back. One in three is a whole year.
void Monkey::MoveClock() {
    const std::array jumps{Between(1, 3600), Between(3600, 3 * Day), Year};
    const double jump = jumps[Index(jumps.size())];
    engine::Time::SetUnixNow(engine::Time::UnixNow() + (Chance(0.5) ? jump : -jump));
    _phone.Wait(Between(0, 1));
}

void Monkey::ChangeAds() {
    using enum services::AdMode;
    // `Fill` is listed twice, so ads fill half the time. `Index` must be given the length of this
    // list.
    if (services::LocalAdMediation* ads = Ads()) ads->SetMode(std::array{Fill, Fill, NoFill, FailToShow}[Index(4)]);
    _phone.Step();
}

// `Act` calls this only while a field has the focus. The texts try a single letter, blanks alone,
// characters of several bytes, markup and great length.
void Monkey::Type() {
    static constexpr std::array Texts{"a",
                                      "Monkey",
                                      "   ",
                                      "名前",
                                      "🙂🙂",
                                      "\"quoted\" & <b>bold</b>",
                                      "averyveryveryveryveryveryveryverylongname"};
    engine::Input::Post(engine::TypedText{Texts[Index(Texts.size())]});
    _phone.Step();
    // The text has had its own frame by now, so these keys act on a field that already holds it.
    // Both may come in the same frame.
    if (Chance(0.3)) engine::Input::Post(engine::EditKey::Backspace);
    if (Chance(0.3)) engine::Input::Post(engine::EditKey::Enter);
    _phone.Step();
}

void Monkey::AnswerAd() {
    // Watched out, or closed at once.
    if (Chance(0.5)) {
        // At most 360 frames, fewer if the rewarded ad is over or no ad is left. An interstitial
        // has no such mark here and is watched until it goes or the time is up.
        for (int frame = Phone::FramesIn(6); frame > 0 && Matches("RewardedAd/Over").empty() && IsAdShown(); --frame)
            _phone.Step();
    }
    for (const char* ad : AdScreens) {
        const std::string close = std::string(ad) + "/Close";
        // The ad may have closed itself meanwhile; then there is nothing to tap.
        if (Matches(close).size() == 1) {
            _phone.Tap(engine::Ui::ScreenCentre(Locate(close)));
            break;
        }
    }
    _phone.Wait(Between(0, 0.5));
}

void Monkey::Idle() {
    // One time in five the wait is long, up to 30 s, which gives slow things in the game time to
    // happen.
    _phone.Wait(Chance(0.8) ? Between(0.1, 3) : Between(3, 30));
}

Vec2 Monkey::AnyPoint() {
    return Vec2(_random.Value(), _random.Value()) * Vec2(engine::Screen::Size());
}

// A draw of 0.5 in `Between(1, 600)` gives 300.5.
double Monkey::Between(double low, double high) {
    return low + (high - low) * _random.Value();
}

std::size_t Monkey::Index(std::size_t count) {
    return static_cast<std::size_t>(_random.Range(0, static_cast<int>(count)));
}

bool Monkey::Chance(double probability) {
    // A draw below the limit counts as yes, so 0.2 is true about one time in five.
    return _random.Value() < probability;
}

}  // namespace playtest
