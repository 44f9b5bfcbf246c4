/*
 * Decodes sound files into 44.1 kHz, 16-bit stereo frames, whatever the file's own format.
 * `SoundSource::open` picks the decoder by the file's ending and returns a source that is ready to
 * read. MP3 is decoded during each read, while a WAV file is loaded whole and drawn through an SDL
 * stream that converts it.
 */
#include "platform/sdl/sound_source.hpp"

#include <SDL.h>
#include <mpg123.h>

#include "platform/owned.hpp"

namespace platform::sdl {
namespace {

class Mp3Source : public SoundSource {
public:
    bool open(const std::string& file) {
        mpg123_handle* decoder = decoder_.get();
        mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        // Clears the accepted output formats, so that the one set next is the only choice and the
        // bytes fit `StereoFrame`.
        mpg123_format_none(decoder);
        mpg123_format(decoder, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        return mpg123_open(decoder, file.c_str()) == MPG123_OK &&
               mpg123_getformat(decoder, nullptr, nullptr, nullptr) == MPG123_OK;
    }

    std::size_t read(std::span<StereoFrame> frames) override {
        std::size_t bytes = 0;
        mpg123_read(decoder_.get(), frames.data(), frames.size_bytes(), &bytes);
        return bytes / sizeof(StereoFrame);
    }

    void rewind() override { mpg123_seek(decoder_.get(), 0, SEEK_SET); }

private:
    Owned<mpg123_handle, mpg123_delete> decoder_{mpg123_new(nullptr, nullptr)};
};

class WavSource : public SoundSource {
public:
    bool open(const std::string& file) {
        SDL_AudioSpec format{};
        Uint8* bytes = nullptr;
        if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length_)) return false;
        bytes_.reset(bytes);
        converter_.reset(
            SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 2, sampleRate));
        // Fills the stream for the first time; without it the first read would find nothing, which
        // means the end.
        if (converter_) rewind();
        return converter_ != nullptr;
    }

    std::size_t read(std::span<StereoFrame> frames) override {
        const int bytes =
            SDL_AudioStreamGet(converter_.get(), frames.data(), static_cast<int>(frames.size_bytes()));
        // SDL returns -1 on failure, which counts as the end here.
        return bytes > 0 ? bytes / sizeof(StereoFrame) : 0;
    }

    void rewind() override {
        // Queues the whole file again behind whatever is still unread, so call this once the
        // stream is drained. The flush releases the last samples, which the converter would
        // otherwise hold back for more input.
        SDL_AudioStreamPut(converter_.get(), bytes_.get(), static_cast<int>(length_));
        SDL_AudioStreamFlush(converter_.get());
    }

private:
    Owned<Uint8, SDL_FreeWAV> bytes_;
    Uint32 length_ = 0;
    Owned<SDL_AudioStream, SDL_FreeAudioStream> converter_;
};

template <class Source>
std::unique_ptr<SoundSource> openAs(const std::string& file) {
    auto source = std::make_unique<Source>();
    return source->open(file) ? std::move(source) : nullptr;
}

}  // namespace

std::unique_ptr<SoundSource> SoundSource::open(const std::string& file) {
    return file.ends_with(".wav") ? openAs<WavSource>(file) : openAs<Mp3Source>(file);
}

}  // namespace platform::sdl
