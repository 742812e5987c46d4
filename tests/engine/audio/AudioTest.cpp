/*
 * Checks synthesised clips sample by sample, then plays sources through audio devices that need no
 * loudspeaker. Clips come from small YAML texts or the shipped content, and are loaded while an
 * application is alive. SDL takes its driver from the environment, so the device tests set the
 * variables before they build a device. A driver that does not exist shows how sources keep time
 * in silence, and one that writes to disk shows what would be heard.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "support/Folders.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;

// Four words at 240 beats a minute last one second: A4 is struck, the dash holds it, and two rests
// follow.
const test::Files Beep{{"Beep.yaml", "AudioClip: { tempo: 240, voices: [{ notes: A4 - . . }] }"}};
const std::string Sources = R"(
- { name: Once, AudioSource: { clip: Beep } }
- { name: Loop, AudioSource: { clip: Beep, loop: true } }
)";

TEST(AudioClip, PlaysItsNotesAtTheirPitchAndTime) {
    TestApp app(Beep);
    const std::vector<std::int16_t> samples = Content::Load<AudioClip>("Beep")->Synthesise();
    ASSERT_EQ(samples.size(), 2u * AudioClip::SampleRate);
    int cycles = 0;
    // The two channels alternate, so every second value below SampleRate covers half a second of
    // one channel. A4, at 440 Hz, rises through zero 220 times in it.
    for (int left = 2; left < AudioClip::SampleRate; left += 2) cycles += samples[left - 2] <= 0 && samples[left] > 0;
    EXPECT_NEAR(cycles, 220, 1);
    EXPECT_THAT(std::span(samples).last(AudioClip::SampleRate / 2), testing::Each(0));
}

TEST(AudioClip, ReportsAWordThatIsNoNote) {
    TestApp app(test::Files{{"Bad.yaml", "AudioClip: { voices: [{ notes: C4 E4+H4 }] }"}});
    Content::Load<AudioClip>("Bad");
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(HasSubstr("\"E4+H4\" is no note")));
}

TEST(AudioClip, TheAmbientLoopIsQuietAndHasNoJoint) {
    const test::TempFolder data;
    const Application application({.contentFolders = {test::SourceFolder() / "content"}, .dataFolder = data.Path()});
    const std::vector<std::int16_t> samples = Content::Load<AudioClip>("audio/Ambient")->Synthesise();
    const std::size_t count = samples.size();
    // A click is a sudden bend in the wave. The indices run on over the joint.
    int peak = 0;
    int sharpestBend = 0;
    for (std::size_t index = 0; index < count; ++index) {
        // Steps of two stay on one channel. An even slope such as 10, 20, 30 gives 0, while a jump
        // such as 0, 0, 100 gives 100.
        const int bend = samples[index] - 2 * samples[(index + 2) % count] + samples[(index + 4) % count];
        sharpestBend = std::max(sharpestBend, std::abs(bend));
        peak = std::max(peak, std::abs(samples[index]));
    }
    EXPECT_THAT(peak / 32768.0, testing::AllOf(testing::Gt(0.1), testing::Lt(0.35)));
    EXPECT_LT(sharpestBend, peak / 25);
    EXPECT_GT(std::ranges::max(std::span(samples).first(400)), peak / 10) << "the loop dips at the joint";
}

TEST(AudioSource, KeepsRealTimeWithoutADevice) {
    TestApp app = TestApp::WithScene(Sources, Beep);
    setenv("SDL_AUDIODRIVER", "absent", 1);
    AudioDevice device;
    EXPECT_THAT(app.Log().Take(LogLevel::Warning), ElementsAre(HasSubstr("no sound")));

    AudioSource& once = app.Find<AudioSource>("Once");
    AudioSource& loop = app.Find<AudioSource>("Loop");
    once.Play();
    loop.Play();
    Time::SetScale(0);
    device.Update();
    // Scene time stands still, yet the one-second clip must still play at 0.9 s and be over at 1.1
    // s.
    app.Run(0.9);
    EXPECT_TRUE(once.IsPlaying());
    app.Run(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    loop.Owner().SetActive(false);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST(AudioDevice, SendsAPlayingSourceToTheLoudspeaker) {
    TestApp app = TestApp::WithScene(Sources, Beep);
    const test::TempFolder folder;
    const std::filesystem::path output = folder.Path() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const auto heard = [&] {
        std::ifstream file(output, std::ios::binary);
        // Silence is written as zero bytes, so any other byte is sound. A file that is not there
        // yet reads as empty and counts as silence.
        return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
    };

    AudioDevice device;
    app.Find<AudioSource>("Loop").Play();
    // Waits at most about ten seconds, 500 times 20 ms, and ends at the first sound.
    for (int tries = 0; tries < 500 && !heard(); ++tries) {
        device.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(heard());
}

}  // namespace
}  // namespace engine
