/*
 * Mixes real sound files into memory and checks the resulting samples, so no audio device has to
 * be heard. Time passes for a channel only as frames are pulled from the mixer, which makes
 * successive listens continue where the last one stopped. Expected values come either from reading
 * the same file directly or from comparing two loudness sums.
 */
#include "platform/sdl/sound_mixer.hpp"

#include <cmath>

#include "platform/platform_fixture.hpp"

namespace platform::sdl {
namespace {

constexpr std::string_view track = "audio/music/soundtrack_main.mp3";

class Sound : public PlatformTest {
protected:
    Sound() : PlatformTest({.assets = DV_SOURCE_DIR "/assets"}) {}

    /// The left channel of what is heard next.
    std::vector<int> listen(Millis time) {
        // Multiplies before dividing, since whole seconds alone would turn 450 ms into no frames.
        std::vector<StereoFrame> frames(sampleRate * time.count() / 1000);
        mixer.mix(frames);
        std::vector<int> samples;
        for (const StereoFrame frame : frames) samples.push_back(frame.left);
        return samples;
    }

    double loudness(Millis time) {
        double sum = 0;
        for (const int sample : listen(time)) sum += std::abs(sample);
        return sum;
    }

    SoundMixer mixer{runtime.system};
};

TEST_F(Sound, TracksOverlapEachAtItsOwnVolume) {
    mixer.play(track, 1);
    const double alone = loudness(1s);
    ASSERT_GT(alone, 0);
    mixer.setVolume(2, 0.25);
    mixer.play(track, 1);
    // Channel 1 restarts along with channel 2, so both play the same samples in step and their
    // amplitudes add: 1 + 0.25 = 1.25 times the loudness of channel 1 alone. The volume set on
    // channel 2 before it played must therefore have been kept.
    mixer.play(track, 2);
    EXPECT_NEAR(loudness(1s) / alone, 1.25, 0.02);
}

TEST_F(Sound, OnceItsFadeAndVolumeHaveSettledASoundIsItsFileScaledInBothChannels) {
    std::vector<StereoFrame> file(sampleRate);
    ASSERT_EQ(SoundSource::open(runtime.system.pathOf(track, Folder::resource))->read(file), file.size());
    struct Case {
        double volume;
        Millis fadeIn;
        double newVolume;
    };
    // The cases are full volume, a lowered volume, a fade in, and a volume changed from 1 to 0.3
    // after the start.
    for (const Case one : {Case{1, {}, 1}, Case{0.25, {}, 0.25}, Case{0.6, 200ms, 0.6}, Case{1, {}, 0.3}}) {
        mixer.setVolume(3, one.volume);
        mixer.play(track, 3, 0, one.fadeIn);
        mixer.setVolume(3, one.newVolume);
        std::vector<StereoFrame> heard(file.size());
        mixer.mix(heard);
        // The volume is followed within a few thousand frames, as is a fade of 200 ms.
        for (std::size_t index = sampleRate / 4; index < heard.size(); ++index) {
            // The cast cuts towards zero, so 1001 at 0.3 is 300 and -1001 is -300. The comparison
            // is exact, so a mixer that rounded would fail it.
            ASSERT_EQ(heard[index].left, static_cast<std::int16_t>(file[index].left * one.newVolume))
                << one.volume << " to " << one.newVolume << " at " << index;
            ASSERT_EQ(heard[index].right, static_cast<std::int16_t>(file[index].right * one.newVolume))
                << one.volume << " to " << one.newVolume << " at " << index;
        }
        mixer.stop(3);
    }
}

TEST_F(Sound, AFadeOutEndsOnTimeWhateverHappensToTheVolume) {
    mixer.play(track, 1, Mixer::forever, 1000ms);
    listen(500ms);
    mixer.fadeOut(1, 500ms);
    mixer.setVolume(1, 0.5);
    // At 450 ms of the 500 ms fade channel 1 is still taken, so 2 is the free one. The next 60 ms
    // pass the end and release it.
    listen(450ms);
    EXPECT_EQ(mixer.findFreeChannel(), 2);
    listen(60ms);
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST_F(Sound, ALoopRepeatsWithoutAGap) {
    for (const char* path : {"audio/sfx/SFX_Fire.mp3", "audio/sfx/button_light_switch_02_stereo.wav"}) {
        std::vector<StereoFrame> frames(60 * sampleRate);
        const auto source = SoundSource::open(runtime.system.pathOf(path, Folder::resource));
        ASSERT_TRUE(source) << path;
        const std::size_t length = source->read(frames);

        mixer.play(path, 5, 1);
        // One repeat means two passes. The extra 50 ms cover the rounding down to milliseconds and
        // let the channel finish.
        const auto heard = listen(Millis{2 * length * 1000 / sampleRate + 50});
        EXPECT_FALSE(mixer.isPlaying(5)) << path;
        for (std::size_t index = 0; index < length; ++index)
            ASSERT_NEAR(heard[length + index], frames[index].left, 1) << path;
    }
}

TEST_F(Sound, WhatIsMissingOrNoSoundIsLoggedOnceAndSilent) {
    // Three plays name two different paths, hence two lines on the console.
    for (const char* path : {"audio/none.mp3", "audio/none.mp3", "languages/english.json"}) {
        mixer.play(path, 5, Mixer::forever);
        EXPECT_FALSE(mixer.isPlaying(5));
    }
    EXPECT_EQ(headless.console().size(), 2);
}

}  // namespace
}  // namespace platform::sdl
