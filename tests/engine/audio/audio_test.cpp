#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_recipe.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

/// How often the left channel rises through zero between two times.
int CountCycles(const std::vector<int16_t>& samples, float from, float to) {
    int cycles = 0;
    for (int frame = static_cast<int>(from * kSampleRate) + 1; frame < to * kSampleRate; ++frame) {
        cycles += samples.at(2 * frame - 2) < 0 && samples.at(2 * frame) >= 0;
    }
    return cycles;
}

TEST(SoundRecipe, NotesHaveTheirPitchAndTimeAndShortVoicesRepeatInALoop) {
    const std::vector<int16_t> samples = SoundRecipe::Parse(R"(
        step 0.5
        loop
        voice sine sustain=1 release=0
        A4 - | . . | . . | . Bb3
        voice sine sustain=1 release=0
        . . A5 .)",
                                                            "tune")
                                             .Synthesize();
    ASSERT_EQ(samples.size(), 2u * 4 * kSampleRate);
    const int expectedCycles[] = {220, 220, 440, 0, 0, 0, 440, 116};
    for (int step = 0; step < 8; ++step) {
        EXPECT_NEAR(CountCycles(samples, step * 0.5f, (step + 1) * 0.5f), expectedCycles[step], 1) << step;
    }
}

TEST(SoundRecipe, AFaultIsReportedWithItsLine) {
    for (const std::string text :
         {"step 1\nC4", "voice\nH4", "voice\nC", "#\nvoice flute", "#\nvoice release=-1", "#\nstep 0"}) {
        EXPECT_THAT([&] { SoundRecipe::Parse(text, "tune"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune:2: ")))
            << text;
    }
}

TEST(AudioClip, EverySoundOfTheGameIsAudibleAndUndistorted) {
    const std::vector<AudioClip> clips = AudioClip::List("Sounds");
    ASSERT_FALSE(clips.empty());
    for (const AudioClip& clip : clips) {
        EXPECT_THAT(std::ranges::max(clip.Samples()), testing::AllOf(testing::Gt(2500), testing::Lt(28000)))
            << clip.Name();
    }
    EXPECT_FALSE(AudioClip::Find("Sounds/SFX/nothing"));
}

TEST(AudioSource, PlaysWithOrWithoutADevice) {
    const AudioClip click = AudioClip::Find("Sounds/SFX/ef_btn_01");
    int heard = 0;
    const Subscription listening = AudioSource::sounded.Subscribe([&](AudioClip) { ++heard; });
    for (const char* driver : {"none", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Speaker::Open();
        EXPECT_EQ(Speaker::IsOpen(), driver == std::string_view("dummy"));
        const Ref<AudioSource> source = Node::Create("Sound")->AddComponent<AudioSource>();
        source->SetClip(click);
        for (const bool loops : {false, true}) {
            source->loop = loops;
            source->Play();
            EXPECT_TRUE(source->IsPlaying());
            RunSeconds(click.Length() + 0.1f);
            EXPECT_EQ(source->IsPlaying(), loops);
        }
        source->SetClip({});
        EXPECT_FALSE(source->IsPlaying());

        heard = 0;
        source->PlayOneShot(click);
        source->PlayOneShot(click);
        RunFrames();
        source->PlayOneShot(click);
        RunFrames();
        source->SetMuted(true);
        source->PlayOneShot(click);
        EXPECT_EQ(heard, 2);
        Speaker::Close();
    }
}

// Without a sound server SDL falls back to ALSA, whose complaints about a missing device would greet a player in the
// terminal; the game goes on silent and says so at most once.
TEST(Speaker, OpensQuietlyWhereThereIsNoDevice) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);  // a card that no machine has
    testing::internal::CaptureStderr();
    Speaker::Open();
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    EXPECT_FALSE(Speaker::IsOpen());
    // Only the game's own line, and that only when the log shows information.
    EXPECT_THAT(printed, testing::AnyOf("", testing::MatchesRegex("info: No sound: [^\n]*\n"))) << printed;

    // What failed is shut down again, so that the next open looks for a device afresh.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speaker::Open();
    EXPECT_TRUE(Speaker::IsOpen());
    Speaker::Close();
}

}  // namespace
}  // namespace asteron
