#pragma once

#include <array>
#include <mutex>
#include <set>

#include "platform/mixer.hpp"
#include "platform/sdl/sound_source.hpp"
#include "platform/system.hpp"

namespace platform::sdl {

/// Mixes the channels for whoever calls `mix`, on any thread. Every channel streams, so any number of
/// tracks can overlap.
class SoundMixer : public Mixer {
public:
    explicit SoundMixer(System& system) : system_(system) {}

    void loadSound(std::string_view /*path*/) override {}
    void loadStream(std::string_view /*path*/) override {}
    void play(std::string_view path, int channel, int loops = 0, Millis fadeIn = {}) override;
    void setVolume(int channel, double volume) override;
    void fadeOut(int channel, Millis time) override;
    void stop(int channel) override;
    bool isPlaying(int channel) override;

    void mix(std::span<StereoFrame> output);
    /// For want of a device: drops what plays now, and all that is played from now on.
    void silence();

private:
    struct Channel {
        std::unique_ptr<SoundSource> source;
        int loopsLeft = 0;
        double volume = 1;
        /// Trails the volume, so that a change does not click.
        double gain = 1;
        double fade = 1;
        double fadePerFrame = 0;

        std::size_t read(std::span<StereoFrame> frames);
        void addTo(std::span<std::array<double, 2>> sums);
    };

    template <class Change>
    void change(int channel, Change apply);

    System& system_;
    std::set<std::string, std::less<>> missing_;
    bool silent_ = false;
    std::mutex mutex_;
    std::array<Channel, channelCount> channels_;
};

}  // namespace platform::sdl
