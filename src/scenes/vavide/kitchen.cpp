/*
 * Sets up the kitchen, where firewood is laid and lit to boil the cauldron dry. Two steps, laid
 * and lit, decide what is shown and what a touch on the cauldron does. The boiling itself plays
 * once, when the flint is used.
 */
#include "scenes/stage/ambience.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

struct Hearth {
    Handle firewood;
    Handle emptyCauldron;
    Handle steam;
    Flame flame;
};

Script boilAway(Stage& stage, Hearth hearth) {
    stage.game.hud.hide();
    // Lighting the flame returns the action that puts it out, kept until the water is gone.
    const Action dieDown = hearth.flame.light();
    co_await stage.wait(1000ms);

    stage.sound(Sfx::crystalBallFlash, 0.5);
    co_await hearth.steam.fadeIn(1000ms);
    // Not awaited, so the steam clears while the empty cauldron appears.
    hearth.steam.fadeOut(2000ms);
    co_await hearth.emptyCauldron.fadeIn(2000ms);

    dieDown();
    hearth.firewood.fadeOut(1000ms);
    stage.game.hud.show();
}

}  // namespace

void kitchen(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step laid = Step::kitchenFirewoodPlaced;
    constexpr Step lit = Step::kitchenFireLit;
    // The wood shows from being laid until lit, so a later visit finds only the empty cauldron.
    const Hearth hearth{stage.patch("images/objects/obj_vavide_kitchen_firewood.jpg", {475, 451}, laid, lit),
                        stage.patch("images/objects/obj_vavide_kitchen_water_gone.jpg", {475, 330}, lit),
                        stage.hidden("images/objects/obj_vavide_kitchen_steam.jpg", {475, 299}),
                        Flame(stage, stage.content, {476, 400}, {0.9, 0.6})};
    stage.item(Item::trowel, "images/items/item_trowel.jpg", {844, 388})
        .take(Text::takeTrowel, Step::itemTrowelTaken);

    stage.exit({100, 366, 186, 387}).fade(SceneId::vavide_dining_hall);
    stage.exit({360, 660, 700, 200}).fade(SceneId::vavide_dining_hall);
    stage.hotspot({320, 367, 200, 265})
        .use(Item::firewood, laid).sound(Sfx::placeWood).show(hearth.firewood)
        .unless(laid).say(Text::kitchenFireplace);
    // The order of the rules matters. Once the green ball is taken, the first rule ends it all.
    // Otherwise firewood is accepted, then flint, but only with wood laid and not yet lit. Other
    // items stop at the refusal, which leaves the zoom for a plain touch.
    stage.hotspot({495, 364, 130, 250})
        .when(Step::itemGreenBallTaken).nothing()
        .use(Item::firewood, laid).sound(Sfx::placeWood).show(hearth.firewood)
        .when(laid).unless(lit).use(Item::flint, lit)
            .sound(Sfx::strikeMatch).run([&stage, hearth] { boilAway(stage, hearth); })
        .refuseItems()
        .otherwise().zoom(SceneId::vavide_kitchen_couldron, {475, 330});
}

}  // namespace dv::vavide
