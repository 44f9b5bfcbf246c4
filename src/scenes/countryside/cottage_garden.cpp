/*
 * Builds a garden where the trowel gets the herbs, and leads on to the cottage and the pot.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void cottageGarden(Stage& stage) {
    stage.location(Music::main);

    const Handle herbs = stage.imageUntil("images/items/item_herbs.jpg", {235, 420}, Step::itemHerbsTaken);

    stage.exit({400, 665, 500, 200}).fade(SceneId::cottage_outside);
    stage.exit({70, 400, 140, 400}).fade(SceneId::cottage_outside);
    // The taken case stands first, so once the herbs are gone neither the trowel nor the text
    // about them comes up again.
    stage.hotspot({300, 450, 300, 140})
        .when(Step::itemHerbsTaken).nothing()
        .use(Item::trowel, Step::itemHerbsTaken).give(Item::herbs).say(Text::takeHerbs).hide(herbs)
        .otherwise().say(Text::cottageTouchHerbs);
    stage.exit({920, 460, 200, 250}).zoom(SceneId::cottage_garden_pot, {890, 387});
}

}  // namespace dv::countryside
