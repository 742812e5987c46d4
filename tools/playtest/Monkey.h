#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace playtest {

class Phone;

/// Does to the phone what a careless hand and a restless owner might: taps on buttons, fields and lists, once, several
/// times over or two at once, typing into a field that has the focus, taps, holds and drags anywhere, with a second
/// finger down meanwhile, the joystick this way and that, focus lost and regained, the game sent to the background for
/// a while, the wall clock moved by up to a year either way, ads that fill, fail to load or fail to show, and ads
/// closed early or watched out. The same seed and frame give the same doings.
class Monkey {
public:
    /// Seeded by the launch's seed and the frame in which it starts, so that two runs in one script differ.
    explicit Monkey(Phone& phone);

    /// Ends with every finger up, the game in focus and in front, and ads filling again.
    void PlayFor(double seconds);

private:
    void Act();

    void TapAButton();
    void TapRepeatedly();
    void TapTwoButtons();
    void TapAnywhere();
    void DragAnywhere();
    void Steer();
    void TwoFingers();
    void LoseFocus();
    void Minimise();
    void MoveClock();
    void ChangeAds();
    void Type();
    void AnswerAd();
    void Idle();

    engine::Vec2 AnyPoint();
    double Between(double low, double high);
    /// One of that many, from 0.
    std::size_t Index(std::size_t count);
    bool Chance(double probability);

    Phone& _phone;
    engine::RandomStream _random;
};

}  // namespace playtest
