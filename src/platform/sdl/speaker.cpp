#include "platform/sdl/speaker.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace platform::sdl {
namespace {

/// Under 50 ms: soon enough after a click, and few enough wake-ups to leave a still scene idle.
constexpr Uint16 bufferFrames = 2048;

/// Without a sound card, ALSA would fill the console with every device that it fails to find.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

Speaker::Speaker(SoundMixer& mixer) {
    SDL_AudioSpec format{.freq = sampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = bufferFrames};
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* bytes, int length) {
        static_cast<SoundMixer*>(source)->mix(
            {reinterpret_cast<StereoFrame*>(bytes), length / sizeof(StereoFrame)});
    };
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) mixer.silence();
    setPaused(false);
}

Speaker::~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::setPaused(bool paused) const {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace platform::sdl
