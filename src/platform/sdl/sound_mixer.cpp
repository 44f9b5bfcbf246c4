/*
 * Mixes numbered channels into one stream of 16-bit stereo frames. The control calls reach a
 * channel through `change`, under the mutex that `mix` holds for its whole run, so a change is
 * heard from the next `mix` on. For each block, a channel with a source adds its scaled frames to
 * a shared sum. It drops the source once that runs out or has faded to nothing, which is how
 * `isPlaying` turns false.
 */
#include "platform/sdl/sound_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr std::size_t blockFrames = 512;
// The share of the remaining distance that the gain covers per frame: after 200 frames, about 37%
// of a change is left.
constexpr double gainFollowing = 0.005;

// At least one frame, so that callers can divide by it; 500 ms give 22050.
double framesIn(Millis time) {
    return std::max(1.0, std::chrono::duration<double>(time).count() * sampleRate);
}

std::int16_t toSample(double sum) {
    return static_cast<std::int16_t>(std::clamp(sum, -32768.0, 32767.0));
}

}  // namespace

template <class Change>
void SoundMixer::change(int channel, Change apply) {
    const std::scoped_lock lock(mutex_);
    if (isChannel(channel)) apply(channels_[channel - 1]);
}

void SoundMixer::play(std::string_view path, int channel, int loops, Millis fadeIn) {
    if (silent_) return;
    // Opened before the lock is taken, so that file access does not hold up `mix`.
    auto source = SoundSource::open(system_.pathOf(path, Folder::resource));
    if (!source && missing_.emplace(path).second) system_.print("Missing sound: " + std::string(path));
    change(channel, [&](Channel& state) {
        state = {std::move(source), loops, state.volume, state.volume, 0, 1 / framesIn(fadeIn)};
    });
}

void SoundMixer::setVolume(int channel, double volume) {
    change(channel, [&](Channel& state) { state.volume = std::clamp(volume, 0.0, 1.0); });
}

void SoundMixer::fadeOut(int channel, Millis time) {
    change(channel, [&](Channel& state) {
        if (state.fade == 0) state.source.reset();
        // The steeper slope wins, so a later call cannot slow a fade-out. From full, 2 s give
        // -1/88200 per frame; asked again at half, -0.5/88200 loses to it.
        state.fadePerFrame = std::min(state.fadePerFrame, -state.fade / framesIn(time));
    });
}

void SoundMixer::stop(int channel) {
    change(channel, [](Channel& state) { state.source.reset(); });
}

bool SoundMixer::isPlaying(int channel) {
    bool playing = false;
    change(channel, [&](const Channel& state) { playing = state.source != nullptr; });
    return playing;
}

void SoundMixer::silence() {
    silent_ = true;
    for (int channel = 1; channel <= channelCount; ++channel) stop(channel);
}

void SoundMixer::mix(std::span<StereoFrame> output) {
    const std::scoped_lock lock(mutex_);
    while (!output.empty()) {
        std::array<std::array<double, 2>, blockFrames> sums{};
        const std::size_t count = std::min(blockFrames, output.size());
        for (Channel& channel : channels_)
            if (channel.source) channel.addTo(std::span(sums).first(count));
        for (std::size_t index = 0; index < count; ++index)
            output[index] = {toSample(sums[index][0]), toSample(sums[index][1])};
        output = output.subspan(count);
    }
}

std::size_t SoundMixer::Channel::read(std::span<StereoFrame> frames) {
    std::size_t filled = 0;
    while (filled < frames.size()) {
        std::size_t count = source->read(frames.subspan(filled));
        // With `loops` at 2 the sound is heard three times.
        if (count == 0 && loopsLeft != 0) {
            if (loopsLeft != forever) --loopsLeft;
            source->rewind();
            count = source->read(frames.subspan(filled));
        }
        // Nothing even after a rewind: without this exit, an empty sound that loops forever would
        // never let go of the lock.
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

void SoundMixer::Channel::addTo(std::span<std::array<double, 2>> sums) {
    std::array<StereoFrame, blockFrames> frames;
    const std::size_t count = read(std::span(frames).first(sums.size()));
    // The gain only creeps towards the volume; this snap lets the quick path below begin.
    if (std::abs(volume - gain) < 1e-6) gain = volume;
    if (fade == 1 && fadePerFrame >= 0 && gain == volume) {
        // Most of the time a sound plays on at its volume, where the steps below leave fade and gain as they
        // are: each frame is only scaled, in vector code, and comes out the same.
        for (std::size_t index = 0; index < count; ++index) {
            sums[index][0] += frames[index].left * gain;
            sums[index][1] += frames[index].right * gain;
        }
    } else {
        for (std::size_t index = 0; index < count; ++index) {
            fade = std::clamp(fade + fadePerFrame, 0.0, 1.0);
            gain += (volume - gain) * gainFollowing;
            sums[index][0] += frames[index].left * fade * gain;
            sums[index][1] += frames[index].right * fade * gain;
        }
    }
    // A new sound also starts at fade 0, but its first frame has raised that by now.
    if (count < sums.size() || fade == 0) source.reset();
}

}  // namespace platform::sdl
