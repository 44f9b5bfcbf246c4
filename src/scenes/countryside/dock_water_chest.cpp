/*
 * Shows the inside of the chest, where the yellow ball is taken with the breathing apparatus; the
 * way back is dock_water.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void dockWaterChest(Stage& stage) {
    stage.closeUp(SceneId::dock_water, Music::main);
    stage.item(Item::yellow_ball, "images/items/item_yellow_ball.jpg", {492, 351})
        .takeWith(Item::breathing_apparatus, Text::takeYellowBall, Step::itemYellowBallTaken);
}

}  // namespace dv::countryside
