#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/mixer.hpp"

namespace platform {

struct PlayedSound {
    std::string path;
    int channel = 0;
    double volume = 1;  ///< the channel's, as the sound began
    int loops = 0;
    Millis fadeIn{};
    Millis time{};  ///< when it began
};

/// Makes no sound, and remembers all that it was asked to play.
class RecordingMixer : public Mixer {
public:
    /// How long every sound is taken to last, each time round.
    static constexpr Millis nominalLength{1000};

    struct Channel {
        double volume = 1;
        std::optional<PlayedSound> sound;  ///< the last one, which may have ended
        std::optional<Millis> end;         ///< nothing while it loops for ever
        std::optional<Millis> fadeOut;     ///< how long its fade takes, once one was asked for
    };

    explicit RecordingMixer(const Clock& clock) : clock_(clock) {}

    void loadSound(std::string_view path) override { loadedSounds.emplace_back(path); }
    void loadStream(std::string_view path) override { loadedStreams.emplace_back(path); }
    void play(std::string_view path, int channel, int loops = 0, Millis fadeIn = {}) override;
    void setVolume(int channel, double volume) override;
    void fadeOut(int channel, Millis time) override;
    void stop(int channel) override { fadeOut(channel, {}); }
    bool isPlaying(int channel) override;

    const Channel& channel(int number) const { return channels_.at(number); }
    /// What can be heard now, fading or not, by channel.
    std::vector<PlayedSound> playing();

    std::vector<PlayedSound> played;
    std::vector<std::string> loadedSounds;
    std::vector<std::string> loadedStreams;

private:
    const Clock& clock_;
    std::array<Channel, channelCount + 1> channels_;
};

}  // namespace platform
