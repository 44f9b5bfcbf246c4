/*
 * Takes the photos of clue close-ups and gives the one-time hint about the camera. A clue's found
 * flag decides whether a visit takes a first photo or merely replaces one that is absent from the
 * slideshow. The hint depends on a saved setting, which is switched off while the hint is being
 * prepared.
 */
#include "scenes/stage/clue.hpp"

#include <algorithm>

#include "lib/tooltip_bubble.hpp"
#include "tables/clue_photos.hpp"

namespace dv {

bool photographOnFirstVisit(Stage& stage, Photo photo) {
    const Step found = cluePhotoOf(photo).found;
    if (stage.is(found)) {
        retakeLostPhoto(stage, photo);
        return false;
    }
    stage.set(found);
    stage.photograph(photo);
    return true;
}

void retakeLostPhoto(Stage& stage, Photo photo) {
    const CluePhoto& clue = cluePhotoOf(photo);
    const bool held = std::ranges::count(stage.game.slideshow, photo) > 0;
    if (stage.is(clue.found) && !stage.is(clue.usedUp) && !held) stage.photograph(photo);
}

void introduceCamera(Stage& stage) {
    Game& game = stage.game;
    if (!game.settings.showTooltipTouchCamera) return;
    // Saved before the bubble appears, so a player who leaves within the 7.5 seconds has used up
    // the hint as well.
    game.settings.showTooltipTouchCamera = false;
    game.core.saveSettings();

    const TooltipBubble bubble(stage.view, {}, TooltipBubble::Arrow::bottomLeft,
                               stage.text(Text::touchCameraImage));
    stage.layOut([&game, bubble] { bubble.body().setPosition({350, game.screenBottom - 223}); });
    for (const Handle& button :
         {game.hud.satchel.btnHUDCamera, game.hud.satchel.satchelOpen, game.hud.btnMap})
        stage.overhear(button, [bubble] { bubble.hide(); });
    // The back keys as well as the button: the bubble must not linger while the picture fades.
    stage.replaceWayBack([&stage, bubble] {
        bubble.hide();
        stage.goBack();
    });
    stage.onLeaving([bubble] { bubble.hide(); });

    stage.after(7500ms, [&game, bubble] {
        // If the player is already on the way out, the satchel stays closed.
        if (game.core.isChangingScene()) return;
        game.startItemNumber = 1;
        game.inventory.loadItems();
        game.inventory.showItemsHolder();
        bubble.show();
    });
}

}  // namespace dv
