/*
 * Keeps the list of clue photos and plays the animation of taking one. A new photo goes into the
 * slideshow and to the save before `takePhoto` starts, so keeping it does not depend on the
 * animation reaching its end.
 */
#include "lib/core/camera.hpp"

#include <algorithm>

#include "lib/game.hpp"

namespace dv {

void Camera::showCameraAnimation(Photo photo) {
    // A photo taken again is animated again but not listed twice.
    if (std::ranges::count(game_.slideshow, photo) == 0) {
        game_.slideshow.push_back(photo);
        game_.core.saveSlideshow();
    }
    takePhoto(photo);
}

void Camera::removeCameraPhoto(Photo photo) {
    std::erase(game_.slideshow, photo);
    game_.core.saveSlideshow();
    game_.hud.satchel.showPhotoCount(game_.slideshow.size());
    // Erasing moves the later photos forward, so a number kept from before could mean another
    // photo.
    game_.settings.cameraSlideNumber.reset();
    game_.core.saveSettings();
}

Script Camera::takePhoto(Photo photo) {
    Scope& run = game_.runtime.scope;
    const Area canvas = game_.runtime.display.canvas();
    const Handle cameraGroup = game_.runtime.display.root().group();
    // Holds touches back until the camera is lowered: 2000 + 100 + 2000 + 100 + 100 + 500 = 4800
    // ms.
    const Handle cameraPreventTouch = cameraGroup.touchArea(canvas).blockTouches();
    const Handle cameraTakePhotoAnimation = cameraGroup.image("images/camera/obj_camera.png", {1280, 120});
    const Handle cameraViewfinder =
        cameraGroup.image("images/camera/viewfinder/" + std::string(nameOf(photo)) + ".jpg", canvas.center)
            .hide();
    const Handle cameraFlash = cameraGroup.rect(canvas, platform::white).hide();
    cameraTakePhotoAnimation.setRotation(25).setAlpha(0.5);
    game_.inventory.hideItemsHolder();

    // Raise the camera and look through it.
    run.after(850ms, [this] { game_.core.playSoundFX(Sfx::cameraSwipeOn, 0.12); });
    co_await cameraTakePhotoAnimation.to({.x = 645, .y = 500, .rotation = 0, .alpha = 1}, 2000ms,
                                         Ease::inOutBack);
    // Not awaited, so the viewfinder starts to fade in while the camera is still growing; the
    // two-second wait below outlasts both.
    cameraTakePhotoAnimation.to({.x = 2500, .y = 1965, .scale = 15}, 1000ms);
    co_await run.wait(100ms);
    cameraViewfinder.fadeIn(1400ms);
    co_await run.wait(2000ms);

    game_.core.playSoundFX(Sfx::cameraPhoto, 0.5);
    co_await cameraFlash.fadeIn(100ms);
    co_await cameraFlash.fadeOut(100ms);
    co_await run.wait(500ms);

    // Lower it again.
    cameraViewfinder.fadeOut(1100ms);
    cameraPreventTouch.setHitTestable(false);
    co_await run.wait(200ms);
    co_await cameraTakePhotoAnimation.to({.x = 645, .y = 500, .scale = 1}, 1000ms);
    run.after(500ms, [this] { game_.core.playSoundFX(Sfx::cameraSwipeOff, 0.15); });
    co_await cameraTakePhotoAnimation.to({.x = 1290, .y = 120, .rotation = 25, .alpha = 0.5}, 2000ms,
                                         Ease::inOutBack);
    // Removes the whole group at 4800 + 200 + 1000 + 2000 = 8000 ms.
    cameraGroup.remove();
}

}  // namespace dv
