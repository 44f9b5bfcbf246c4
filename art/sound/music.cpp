/*
 * Renders a MIDI file through FluidSynth into a loop that is a whole number of beats long. The
 * player runs on the synth's clock, so recording is what moves the music forward. One second is
 * recorded to learn length and tempo, then the rest with a tail, which is folded back over the
 * start before the loudness is set.
 */
#include "music.hpp"

#include <fluidsynth.h>

#include <memory>

#include "dsp/filter.hpp"
#include "dsp/loudness.hpp"

namespace sound {
namespace {

constexpr double musicLufs = -16.5;
constexpr double ticksPerBeat = 480;  // As abc2midi writes them.
constexpr double tailSeconds = 10;

template <class Object>
auto owned(Object* object, void (*destroy)(Object*)) {
    if (!object) throw std::runtime_error("FluidSynth could not start");
    return std::unique_ptr<Object, void (*)(Object*)>(object, destroy);
}

auto concertHall() {
    auto settings = owned(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.8);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
    // The synth is not reset when the song ends, so the last notes can ring on into the tail.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

// Appends to what is already there, so successive calls continue the same performance without a
// gap.
void record(fluid_synth_t* synth, double seconds, Stereo& recording) {
    const std::size_t frames = toFrames(seconds);
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    fluid_synth_write_float(synth, static_cast<int>(frames), left.data(), 0, 1, right.data(), 0, 1);
    recording[0].insert(recording[0].end(), left.begin(), left.end());
    recording[1].insert(recording[1].end(), right.begin(), right.end());
}

}  // namespace

Stereo renderMusic(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont) {
    // Settings, synth and player are declared in this order because each uses the one before, and
    // they are destroyed in reverse.
    const auto settings = concertHall();
    const auto synth = owned(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load " + soundFont.string());
    }
    const auto player = owned(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add(player.get(), midiFile.c_str());
    fluid_player_play(player.get());

    // The player knows the length and the tempo only once it has begun.
    Stereo recording;
    record(synth.get(), 1, recording);
    // Rounding removes stray ticks at the end: 15361 ticks are 32.002 beats and count as 32. A
    // piece of less than half a beat becomes zero and is refused.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / ticksPerBeat);
    if (beats == 0) throw std::runtime_error("cannot play " + midiFile.string());
    // The tempo is in microseconds per beat, so 32 beats at 500000 last 16 seconds. With the first
    // second already recorded, 27 seconds are held in all, 11 of them beyond the loop's end.
    const double seconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    record(synth.get(), seconds + tailSeconds, recording);

    // Filtering comes before folding, so that the filter runs on through the loop's end instead of
    // starting afresh there.
    for (Signal& channel : recording) channel = wrapped(highPassed(channel, 35), seconds);
    return levelled(recording, musicLufs, seconds);
}

}  // namespace sound
