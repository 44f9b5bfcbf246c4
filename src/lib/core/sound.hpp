#pragma once

#include <array>

#include "lib/platform_names.hpp"
#include "tables/music.hpp"
#include "tables/sfx.hpp"

namespace dv {

/// Four music tracks, each on a channel of its own, and sound effects on whichever other channel is free.
class Sound {
public:
    explicit Sound(Game& game) : game_(game) {}

    /// Reserves the music channels, sets the volumes and loads every track and effect.
    void setUpAudio();

    /// Plays an effect once, at the sound volume times `volumeFactor`. Returns its channel.
    int playSoundFX(Sfx effect, double volumeFactor = 1);
    /// The same on a channel that the caller has taken; `loops` counts repeats, or is `Mixer::forever`.
    void playOnChannel(int channel, Sfx effect, double volumeFactor, int loops = 0);
    /// What every button sounds like.
    void playClick() { playSoundFX(Sfx::menuButtonClick); }
    /// One of five, at random.
    void playGravelFootstep();
    void fadeOutAudioChannel(int channel, Millis time = 400ms);

    /// Starts the track that a kind of music stands for, looping and fading in.
    void playAudio(Music music);
    void playAudioDelay(Music music, Millis delay = 600ms);
    /// Also calls off a delayed start of the track, which would otherwise play over the next one.
    void fadeOutAudio(Music music, Millis time = 500ms);
    /// Fades one track out and starts the other just after.
    void swapMusic(Music from, Music to);
    static int channelOf(Music music);

private:
    static constexpr int trackCount = 4;

    Task& delayedStartOf(Music music);

    Game& game_;
    std::array<Task, trackCount> delayedStarts_;
};

}  // namespace dv
