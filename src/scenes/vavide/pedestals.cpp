/*
 * Serves five pedestal close-ups with a single scene function and a table. Each row names the
 * scene, the ball that belongs there, the step that records it and the texts; the function finds
 * its row by the id of the running scene, then offers the spot where the ball can be used.
 * Registration walks the same table, so a row and its scene go together.
 */
#include <fmt/core.h>

#include <algorithm>

#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

struct Pedestal {
    SceneId scene;
    SceneId parent;
    Item ball;
    Step placed;
    Point ballAt;
    Text whenEmpty;
    Text whenPlacing;
    Text whenFilled;
    // Only the violet ball's row overrides this.
    Music music = Music::vavide;
};

constexpr std::array<Pedestal, 5> pedestals{{
    {SceneId::vavide_bedroom_hidden_room_pedistal, SceneId::vavide_bedroom_hidden_room,
     Item::red_ball, Step::redBallPlaced, {476, 381},
     Text::redBallNotPlaced, Text::placingRedBall, Text::redBallPlaced},
    {SceneId::vavide_main_hall_2_room_pedistal, SceneId::vavide_main_hall_2_room,
     Item::yellow_ball, Step::yellowBallPlaced, {483, 375},
     Text::yellowBallNotPlaced, Text::placingYellowBall, Text::yellowBallPlaced},
    {SceneId::vavide_throne_passage_room_pedistal, SceneId::vavide_throne_passage_room,
     Item::green_ball, Step::greenBallPlaced, {474, 371},
     Text::greenBallNotPlaced, Text::placingGreenBall, Text::greenBallPlaced},
    {SceneId::vavide_tower_room_pedistal, SceneId::vavide_tower_room,
     Item::blue_ball, Step::blueBallPlaced, {493, 389},
     Text::blueBallNotPlaced, Text::placingBlueBall, Text::blueBallPlaced},
    {SceneId::maze_temple_inside_pedistal, SceneId::maze_temple_inside,
     Item::violet_ball, Step::violetBallPlaced, {485, 384},
     Text::violetBallNotPlaced, Text::placingVioletBall, Text::violetBallPlaced, Music::main},
}};

void pedestalCloseUp(Stage& stage) {
    // Dereferenced without a check: this holds because addPedestalScenes registers the function
    // just for scenes in the table.
    const Pedestal& pedestal = *std::ranges::find(pedestals, stage.id(), &Pedestal::scene);
    stage.closeUp(pedestal.parent, pedestal.music);

    // The file name is built from nameOf, so a picture must exist under that name for every ball
    // in the table.
    const std::string path = fmt::format("images/objects/obj_pedistal_{}_placed.jpg", nameOf(pedestal.ball));
    const Handle ball = stage.placedBall(path, pedestal.ballAt, pedestal.placed);
    stage.hotspot({510, 430, 620, 380})
        .when(pedestal.placed).say(pedestal.whenFilled)
        .use(pedestal.ball, pedestal.placed).sound(Sfx::placePrism).sound(Sfx::crystalBallFlash)
            .say(pedestal.whenPlacing).run([&stage, ball] { stage.game.core.glow(ball.show(), 0.6); })
        .describe(pedestal.whenEmpty);
}

}  // namespace

void addPedestalScenes(Game& game) {
    for (const Pedestal& pedestal : pedestals) addScenes(game, {{pedestal.scene, pedestalCloseUp}});
}

}  // namespace dv::vavide
