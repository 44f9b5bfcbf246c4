/*
 * Plays music and effects on separate mixer channels. Each track has a fixed channel, and effects
 * take a free one above `trackCount`. A delayed start of music is kept under its track's channel,
 * so that a later fade-out or a new delay can cancel it.
 */
#include "lib/core/sound.hpp"

#include <algorithm>

#include "lib/game.hpp"

namespace dv {
namespace {

struct Track {
    int channel;
    std::string_view file;
    Millis fadeIn;
};

constexpr Track menuPuzzle{1, "audio/music/soundtrack_puzzle.mp3", 2000ms};
constexpr Track mainGame{2, "audio/music/soundtrack_main.mp3", 1000ms};
constexpr Track vavideForest{3, "audio/music/soundtrack_vavide.mp3", 1000ms};
constexpr Track mirrorWorld{4, "audio/music/soundtrack_mirror.mp3", 1000ms};

constexpr int lastPresetChannel = 19;
constexpr double musicVolumeFactor = 0.9;

const Track& trackOf(Music music) {
    switch (music) {
        case Music::puzzle: return menuPuzzle;
        case Music::main: return mainGame;
        case Music::mirror: return mirrorWorld;
        case Music::story:
        // Both share the forest track, and with it one channel and one delayed start.
        case Music::vavide: break;
    }
    return vavideForest;
}

}  // namespace

void Sound::setUpAudio() {
    platform::Mixer& mixer = game_.runtime.mixer;
    const Settings& settings = game_.settings;
    mixer.reserveChannels(trackCount);
    for (int channel = 1; channel <= lastPresetChannel; ++channel) {
        // Only a starting level: `playAudio` and `playOnChannel` set the volume again before they
        // play.
        mixer.setVolume(channel, channel <= trackCount ? settings.musicVolume : settings.soundVolume);
    }
    for (const Track& track : {menuPuzzle, mainGame, vavideForest, mirrorWorld}) mixer.loadStream(track.file);
    for (const Sfx effect : allOf<Sfx>()) mixer.loadSound(fileOf(effect));
}

int Sound::playSoundFX(Sfx effect, double volumeFactor) {
    // Searching above the music channels keeps an effect from cutting off a track. The caller gets
    // the channel back and can fade it out with `fadeOutAudioChannel`.
    const int channel = game_.runtime.mixer.findFreeChannel(trackCount + 1);
    playOnChannel(channel, effect, volumeFactor);
    return channel;
}

void Sound::playOnChannel(int channel, Sfx effect, double volumeFactor, int loops) {
    // The cap matters for factors above 1: a sound volume of 0.8 with a factor of 1.5 would give
    // 1.2 and is held at 1.
    game_.runtime.mixer.setVolume(channel, std::min(1.0, game_.settings.soundVolume * volumeFactor));
    game_.runtime.mixer.play(fileOf(effect), channel, loops);
}

void Sound::playGravelFootstep() {
    playSoundFX(
        game_.runtime.random.among({Sfx::footstepsGravel1, Sfx::footstepsGravel2, Sfx::footstepsGravel3,
                                    Sfx::footstepsGravel4, Sfx::footstepsGravel5}),
        0.6);
}

void Sound::fadeOutAudioChannel(int channel, Millis time) {
    game_.runtime.mixer.fadeOut(channel, time);
}

void Sound::playAudio(Music music) {
    const Track& track = trackOf(music);
    game_.runtime.mixer.setVolume(track.channel, game_.settings.musicVolume * musicVolumeFactor);
    game_.runtime.mixer.play(track.file, track.channel, platform::Mixer::forever, track.fadeIn);
}

void Sound::playAudioDelay(Music music, Millis delay) {
    delayedStartOf(music).cancel();
    delayedStartOf(music) = game_.runtime.scope.after(delay, [this, music] { playAudio(music); });
}

void Sound::fadeOutAudio(Music music, Millis time) {
    // Without this, a start that is still waiting would bring the music back after the fade.
    delayedStartOf(music).cancel();
    fadeOutAudioChannel(channelOf(music), time);
}

void Sound::swapMusic(Music from, Music to) {
    // The fade comes first because it cancels the waiting start of its track. If both names share
    // a track, as `story` and `vavide` do, the reverse order would cancel the new start.
    fadeOutAudio(from);
    playAudioDelay(to);
}

int Sound::channelOf(Music music) {
    return trackOf(music).channel;
}

Task& Sound::delayedStartOf(Music music) {
    // Channels count from 1 and the array from 0: the mirror track on channel 4 uses index 3.
    return delayedStarts_.at(static_cast<std::size_t>(channelOf(music) - 1));
}

}  // namespace dv
