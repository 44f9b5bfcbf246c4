/*
 * Shows the view through the telescope, which lights up by itself on the first visit. On later
 * visits the glowing view and its text are ready from the start.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

constexpr Step viewed = Step::windmillFloor2MazeViewed;
constexpr Millis readingTime = 6000ms;

Script firstLook(Stage& stage, Handle litView, Handle lens) {
    // Set before the first wait, so leaving early still counts as having looked.
    stage.set(viewed);
    co_await stage.wait(1000ms);
    stage.sound(Sfx::crystalBallFlash);
    litView.fadeIn(1500ms);
    lens.setEnabled(true);
    stage.say(Text::windmillFloor2TelescopeGlow, readingTime);
}

}  // namespace

void windmillFloor2Telescope(Stage& stage) {
    stage.closeUp(SceneId::windmill_floor_2, Music::main);

    stage.background("images/scenes/scene_windmill_telescope.jpg");
    const Handle litView = stage.patch("images/scenes/scene_windmill_telescope_glow.jpg", {512, 384}, viewed);
    // Disabled at first, so a touch can't bring up the text before the glow appears.
    const Handle lens = stage.hotspot({512, 384, 600, 600})
        .say(Text::windmillFloor2TelescopeGlow, readingTime)
        .object().setEnabled(stage.is(viewed));
    if (!stage.is(viewed)) stage.onArrival([=, &stage] { firstLook(stage, litView, lens); });
}

}  // namespace dv::countryside
