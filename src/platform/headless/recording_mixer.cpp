/*
 * Keeps for each channel the sound that would be heard and the clock time at which it ends.
 * Nothing happens at that moment: `isPlaying` compares the end with the clock whenever it is
 * asked.
 */
#include "platform/headless/recording_mixer.hpp"

#include <algorithm>

namespace platform {

void RecordingMixer::play(std::string_view path, int channel, int loops, Millis fadeIn) {
    if (!isChannel(channel)) return;
    Channel& state = channels_[channel];
    played.push_back({std::string(path), channel, state.volume, loops, fadeIn, clock_.now()});
    // Clears the end and fade of the sound before; only the volume carries over.
    state = {.volume = state.volume, .sound = played.back()};
    // Two repeats make three rounds, so 3000 ms.
    if (loops != forever) state.end = clock_.now() + nominalLength * (loops + 1);
}

void RecordingMixer::setVolume(int channel, double volume) {
    if (isChannel(channel)) channels_[channel].volume = volume;
}

void RecordingMixer::fadeOut(int channel, Millis time) {
    if (!isPlaying(channel)) return;
    Channel& state = channels_[channel];
    state.fadeOut = time;
    // A fade can shorten a sound but not prolong it. `stop` fades in no time, which ends the sound
    // at once.
    state.end = std::min(state.end.value_or(Millis::max()), clock_.now() + time);
}

bool RecordingMixer::isPlaying(int channel) {
    if (!isChannel(channel)) return false;
    const Channel& state = channels_[channel];
    return state.sound && (!state.end || clock_.now() < *state.end);
}

std::vector<PlayedSound> RecordingMixer::playing() {
    std::vector<PlayedSound> sounds;
    for (int number = 1; number <= channelCount; ++number)
        if (isPlaying(number)) sounds.push_back(*channels_[number].sound);
    return sounds;
}

}  // namespace platform
