#pragma once

#include <cstdint>

#include "platform/sdl/sound_mixer.hpp"

namespace platform::sdl {

/// Plays a mixer on the default audio device, or silences it if there is none.
class Speaker {
public:
    explicit Speaker(SoundMixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void setPaused(bool paused) const;

private:
    std::uint32_t device_ = 0;
};

}  // namespace platform::sdl
