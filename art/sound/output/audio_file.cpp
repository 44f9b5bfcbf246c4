/*
 * Encodes a finished stereo signal by the path's extension and writes it to disk. Encoding comes
 * before the folder and file are made, so a failed encoding leaves an existing file untouched.
 */
#include "output/audio_file.hpp"

#include <fstream>

#include "output/mp3.hpp"

namespace sound {
namespace {

Bytes encodeWav(const Stereo& stereo) {
    constexpr long frameBytes = 4;
    const long dataBytes = frameBytes * std::ssize(stereo[0]);
    Bytes bytes;
    const auto text = [&](std::string_view word) {
        for (const char letter : word) bytes.push_back(letter);
    };
    const auto number = [&](long value, int size) {
        // Lowest byte first, as WAV requires: 300 in two bytes becomes 2c 01, and -1 becomes ff
        // ff.
        for (int i = 0; i < size; ++i) bytes.push_back(value >> (8 * i) & 0xff);
    };
    text("RIFF");
    // The size leaves out these first eight bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36.
    number(36 + dataBytes, 4);
    text("WAVEfmt ");
    number(16, 4);  // Size of the format chunk.
    number(1, 2);   // Plain PCM.
    number(2, 2);   // Channels.
    number(sampleRate, 4);
    number(sampleRate * frameBytes, 4);
    number(frameBytes, 2);
    number(16, 2);  // Bits in a sample.
    text("data");
    number(dataBytes, 4);
    for (std::size_t i = 0; i < stereo[0].size(); ++i) {
        for (const Signal& channel : stereo) number(std::lround(channel[i] * 32767), 2);
    }
    return bytes;
}

}  // namespace

void writeAudio(const std::filesystem::path& path, const Stereo& stereo, Playback playback) {
    const auto encodeAsMp3 = playback == Playback::looped ? encodeMp3Loop : encodeMp3;
    const Bytes bytes = path.extension() == ".wav" ? encodeWav(stereo) : encodeAsMp3(stereo);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing here brings out a late write error, which the destructor would swallow.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sound
