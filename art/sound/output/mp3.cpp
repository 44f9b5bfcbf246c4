#include "output/mp3.hpp"

#include <lame/lame.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace sound {
namespace {

// From 0 (best) to 9. Coding noise differs on the two sides of a join, so loops are given less of it.
constexpr int plainQuality = 5;
constexpr int loopQuality = 2;

constexpr int margin = 2304;  // Two MP3 frames; the header's counts only reach 4095.

// Where things lie in the first frame of a stereo MPEG-1 file.
constexpr std::size_t droppedCountsOffset = 177;
constexpr std::size_t checksumOffset = 190;

int checked(int lameResult) {
    if (lameResult < 0) throw std::runtime_error("LAME could not encode");
    return lameResult;
}

std::uint16_t crc16(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xa001 : 0);
    }
    return crc;
}

/// The header holds the samples to drop at the start and at the end as two 12-bit numbers.
void dropMargins(Bytes& mp3) {
    const auto counts = std::span(mp3).subspan(droppedCountsOffset, 3);
    const int atStart = margin + (counts[0] << 4 | counts[1] >> 4);
    const int atEnd = margin + ((counts[1] & 0xf) << 8 | counts[2]);
    if (atStart > 0xfff || atEnd > 0xfff)
        throw std::runtime_error("the loop's margins do not fit the header");
    counts[0] = atStart >> 4;
    counts[1] = (atStart & 0xf) << 4 | atEnd >> 8;
    counts[2] = atEnd & 0xff;
    const std::uint16_t checksum = crc16(std::span(mp3).first(checksumOffset));
    mp3[checksumOffset] = checksum >> 8;
    mp3[checksumOffset + 1] = checksum & 0xff;
}

Bytes encode(const Stereo& stereo, int quality) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, quality);
    checked(lame_init_params(lame));

    const int frames = static_cast<int>(stereo[0].size());
    const int capacity = frames * 5 / 4 + 2 * 7200;  // The worst case that LAME documents, and its flush.
    Bytes mp3(capacity);
    int size = checked(lame_encode_buffer_ieee_double(lame, stereo[0].data(), stereo[1].data(), frames,
                                                      mp3.data(), capacity));
    size += checked(lame_encode_flush(lame, mp3.data() + size, capacity - size));
    mp3.resize(size);
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    return mp3;
}

}  // namespace

Bytes encodeMp3(const Stereo& stereo) {
    return encode(stereo, plainQuality);
}

Bytes encodeMp3Loop(const Stereo& loop) {
    Stereo extended = loop;
    for (std::size_t side = 0; side < loop.size(); ++side) {
        extended[side].insert(extended[side].begin(), loop[side].end() - margin, loop[side].end());
        extended[side].insert(extended[side].end(), loop[side].begin(), loop[side].begin() + margin);
    }
    Bytes mp3 = encode(extended, loopQuality);
    dropMargins(mp3);
    return mp3;
}

}  // namespace sound
