/*
 * Lets the game play its effects and music on the test platform to learn their paths, then runs
 * those files through the real mixer and judges loudness and length.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/sdl/sound_mixer.hpp"
#include "support/player.hpp"

namespace dv {
namespace {

using platform::sdl::sampleRate;

struct Recording {
    double seconds = 0;
    int peak = 0;
};

Recording playThrough(platform::sdl::SoundMixer& mixer, const std::string& path) {
    Recording heard;
    std::vector<platform::sdl::StereoFrame> frames(sampleRate / 10);
    // Each round mixes a tenth of a second, which is what moves the playback on, so the length
    // comes out in steps of 0.1 s.
    for (mixer.play(path, 1); mixer.isPlaying(1); heard.seconds += 0.1) {
        mixer.mix(frames);
        for (const auto [left, right] : frames)
            heard.peak = std::max({heard.peak, std::abs(left), std::abs(right)});
    }
    return heard;
}

TEST(Sounds, AllThatTheGameNamesPlayThroughTheRealMixerAudiblyAndUnclipped) {
    Player player;
    player.launch();
    for (const Sfx effect : allOf<Sfx>()) {
        player.game().core.playOnChannel(platform::Mixer::channelCount, effect, 1);
    }
    for (const Music music : allOf<Music>()) player.game().core.playAudio(music);
    std::set<std::string> paths;
    for (const platform::PlayedSound& sound : player.platform().sounds()) paths.insert(sound.path);
    // Without this an empty set would let the loop below pass with nothing checked.
    ASSERT_THAT(paths, testing::Contains(fileOf(Sfx::fire)));

    platform::sdl::SoundMixer mixer(player.platform().system());
    for (const std::string& path : paths) {
        const Recording heard = playThrough(mixer, path);
        // 32767 is the largest 16-bit sample, so a peak that reaches it counts as clipped.
        EXPECT_THAT(heard.peak, testing::AllOf(testing::Gt(1000), testing::Lt(32767))) << path;
        EXPECT_GE(heard.seconds, path.starts_with("audio/music/") ? 90 : 0) << path;
    }
}

}  // namespace
}  // namespace dv
