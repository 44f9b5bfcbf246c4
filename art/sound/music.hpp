#pragma once

#include <filesystem>

#include "dsp/signal.hpp"

namespace sound {

/// Plays a MIDI file of one steady tempo as a loop: the last notes die away over the first.
Stereo renderMusic(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont);

}  // namespace sound
