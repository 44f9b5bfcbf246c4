/*
 * Runs one of two jobs chosen by the first argument: rendering all effect families into a folder,
 * or turning a MIDI file and a sound font into one looping track. Exit status 2 means wrong
 * arguments and 1 a failure reported by exception.
 */
#include <iostream>

#include "effects/effect.hpp"
#include "music.hpp"
#include "output/audio_file.hpp"

namespace sound {
namespace {

namespace fs = std::filesystem;

void writeEffects(const fs::path& folder) {
    // All the families are built before the first file is written, but each effect is rendered
    // only when its turn comes.
    for (const Effects& family : {interfaceEffects(), magicEffects(), doorEffects(), puzzleEffects(),
                                  machineEffects(), toolEffects(), movementEffects(), natureEffects()}) {
        for (const Effect& effect : family) {
            writeAudio(folder / effect.file, render(effect),
                       effect.loopSeconds > 0 ? Playback::looped : Playback::once);
        }
    }
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "effects") {
        sound::writeEffects(arguments[1]);
    } else if (arguments.size() == 4 && arguments[0] == "music") {
        sound::writeAudio(arguments[3], sound::renderMusic(arguments[1], arguments[2]),
                          sound::Playback::looped);
    } else {
        std::cerr << "usage: compose effects FOLDER\n"
                     "       compose music MIDI-FILE SOUND-FONT MP3-FILE\n";
        return 2;
    }
} catch (const std::exception& error) {
    std::cerr << "compose: " << error.what() << '\n';
    return 1;
}
