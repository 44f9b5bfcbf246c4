/*
 * Binds the services, passes on resizes and ends the game's work.
 */
#include "platform/runtime.hpp"

namespace platform {

Runtime::Runtime(Services services, Size canvas, std::uint64_t seed)
    : graphics(services.graphics),
      mixer(services.mixer),
      system(services.system),
      http(services.http),
      chores(services.chores),
      random(seed),
      display(graphics, scope, canvas) {}

Runtime::~Runtime() {
    shutDown();
}

void Runtime::sendResize(Size visible) {
    // Set before the signal goes out, so that its listeners read the new size.
    display.setVisibleSize(visible);
    resize.emit();
}

void Runtime::shutDown() {
    dialogs.clear();
    scenes.clear();
    scope.clear();
}

}  // namespace platform
