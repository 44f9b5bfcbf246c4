#pragma once

#include <algorithm>
#include <string_view>

#include "platform/clock.hpp"

namespace platform {

/// Numbered channels, from 1, each playing one sound at a time. Sounds are named by their path in
/// the assets folder; one that is missing is logged once and plays as silence. Channel 0 stands for
/// "none" and is ignored everywhere.
class Mixer {
public:
    static constexpr int channelCount = 32;
    static constexpr int forever = -1;

    static constexpr bool isChannel(int number) { return number >= 1 && number <= channelCount; }

    virtual ~Mixer() = default;

    /// Keeps channels 1 to `count` from `findFreeChannel`.
    void reserveChannels(int count) { reserved_ = count; }
    /// The first silent, unreserved channel from `from` upwards; 0 if there is none.
    int findFreeChannel(int from = 1) {
        for (int number = std::max(from, reserved_ + 1); number <= channelCount; ++number)
            if (!isPlaying(number)) return number;
        return 0;
    }

    /// Readies a short sound or a long track. Neither holds up the start of the game.
    virtual void loadSound(std::string_view path) = 0;
    virtual void loadStream(std::string_view path) = 0;

    /// Replaces what the channel plays. `loops` counts the repeats after the first time.
    virtual void play(std::string_view path, int channel, int loops = 0, Millis fadeIn = {}) = 0;
    /// From 0 to 1; it stays with the channel.
    virtual void setVolume(int channel, double volume) = 0;
    /// Fades to silence, then stops.
    virtual void fadeOut(int channel, Millis time) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) = 0;

private:
    int reserved_ = 0;
};

}  // namespace platform
