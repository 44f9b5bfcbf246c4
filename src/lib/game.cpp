/*
 * Ties the run's shared state to the window and the platform runtime, from construction to
 * shutdown.
 */
#include "lib/game.hpp"

#include "lib/look.hpp"

namespace dv {

Game::Game(platform::Runtime& platform, const BuildConfig& edition)
    : ScreenGeometry(platform.display.visible()),
      runtime(platform),
      config(edition),
      fontNamePhosphate(edition.publishForAppStore == Store::steamMac ? platform::systemFontBold
                                                                      : "Phosphate.ttc"),
      fontNameGeorgiaBold(edition.publishForAppStore == Store::steamMac ? look::georgia : "GeorgiaBold.ttf"),
      device(edition.publishForAppStore, screenHeight, platform.system.isSimulator()) {
    // The run's first resize listener, so that all the others find the new edges.
    runtime.resize.listen(runtime.scope, [this] { followWindow(runtime.display.visible()); });
}

Game::~Game() {
    // This runs before any member is destroyed, so the modules still exist while the runtime shuts
    // down.
    runtime.shutDown();
}

void Game::keepPlaced(Scope& owner, const Handle& object, const std::function<Point()>& place) {
    object.setPosition(place());
    // The listener holds a copy of `place`, but whatever that captured by reference must last as
    // long as `owner`.
    runtime.resize.listen(owner, [object, place] { object.setPosition(place()); });
}

}  // namespace dv
