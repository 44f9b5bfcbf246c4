/*
 * Describes the window, then lets the SDL platform run a game that is built and started up in the
 * callback.
 */
#include "app/start_up.hpp"
#include "lib/game.hpp"
#include "platform/sdl/run.hpp"

int main() {
    const platform::sdl::Options window{.title = std::string(dv::appTitle),
                                        .folderName = std::string(dv::appFolderName),
                                        .canvas = dv::canvasSize,
                                        .icon = "images/icon.png"};
    return platform::sdl::run(window, [](platform::Runtime& runtime) {
        // Returned as a shared pointer, so that the game outlives this callback.
        auto game = std::make_shared<dv::Game>(runtime, dv::BuildConfig{});
        dv::startUp(*game);
        return game;
    });
}
