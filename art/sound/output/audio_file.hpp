#pragma once

#include <filesystem>

#include "dsp/signal.hpp"

namespace sound {

enum class Playback { once, looped };

/// Writes an MP3 or a 16-bit WAV, as the extension says.
void writeAudio(const std::filesystem::path& path, const Stereo& stereo, Playback playback);

}  // namespace sound
