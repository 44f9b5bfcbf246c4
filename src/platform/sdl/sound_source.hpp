#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform::sdl {

inline constexpr int sampleRate = 44100;

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// A sound file that is being played. MP3 is decoded as it goes, which costs next to no memory or delay.
class SoundSource {
public:
    /// Null for a file that is missing or is no sound.
    static std::unique_ptr<SoundSource> open(const std::string& file);

    virtual ~SoundSource() = default;
    /// Returns how many frames it filled; none at the end.
    virtual std::size_t read(std::span<StereoFrame> frames) = 0;
    virtual void rewind() = 0;
};

}  // namespace platform::sdl
