/*
 * Builds a forest scene that hangs on one step, forest3ShardPlaced. Until it is set the main exit
 * zooms to the bracket close-up; afterwards the same area only comments on the light.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {

void forest3(Stage& stage) {
    stage.location(Music::vavide);
    stage.shiftWhenWide(-30);
    ambientLoopOnArrival(stage, wind(11));

    constexpr Step lit = Step::forest3ShardPlaced;
    stage.patch("images/objects/obj_forest_3_shard.jpg", {577, 253}, lit);
    const Handle light = stage.patch("images/objects/obj_forest_3_light.jpg", {365, 372}, lit);

    stage.exit({550, 260, 195, 250})
        .when(lit).say(Text::forest3Light)
        .otherwise().zoom(SceneId::forest_3_bracket, {547, 296});
    stage.polygonHotspot({{250, 550}, {650, 550}, {750, 750}, {50, 750}}).fade(SceneId::forest_1);
    // The text is chosen while the scene is built, which is enough because the shard is placed in
    // the close-up and not here.
    stage.hotspot({122, 500, 160, 160}).say(stage.is(lit) ? Text::forest3Light : Text::forest3Pipe);
    if (stage.is(lit))
        stage.polygonHotspot({{129, 460}, {129, 550}, {559, 330}, {559, 230}}).say(Text::forest3Light);
    stage.item(Item::mandrake, "images/items/item_mandrake.jpg", {770, 527})
        .dig(Text::takeMandrake, Step::itemMandrakeTaken, Text::forest3Mandrake);

    // The patch already shows once the step is set, so it is hidden first to give the fade
    // something to do.
    stage.solvedReveal([light] { light.hide(); }, [&stage, light] {
        stage.sound(Sfx::crystalBallFlash);
        light.fadeIn(2000ms);
        stage.after(500ms, [&stage] { stage.say(Text::forest3Light); });
    });
}

}  // namespace dv::countryside
