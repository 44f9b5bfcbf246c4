/*
 * Shows the found device without the HUD, then a message and a rising continue button. Pressing
 * the button ends the gameplay timer and leads to ui_story_exit.
 */
#include "lib/look.hpp"
#include "scenes/maze/maze_scenes.hpp"

namespace dv::maze {

void mirrorWorld2Device(Stage& stage) {
    Game& game = stage.game;
    stage.location(Music::mirror);
    stage.withoutHud();

    stage.hotspot({535, 375, 560, 560}).say(Text::mirrorWorld2Device);
    const look::RisingContinue onward(game, stage.view, 806);
    stage.hotspot(onward.view())
        .swapMusic(Music::vavide).run([&game] { game.core.endGameplayTimer(); })
        .sound(Sfx::menuButtonClick).fade(SceneId::ui_story_exit);

    stage.onArrival([&stage, onward] {
        // The usual message bar is hidden with the HUD.
        stage.game.message.load(stage.view);
        stage.after(500ms, [&stage] { stage.say(Text::mirrorWorld2DeviceFound, 6000ms); });
        // The message appears at 500ms for 6000ms, so the button rises while it can still be read.
        stage.after(3500ms, [onward] { onward.rise(); });
        stage.onResize([onward] { onward.settle(); });
    });
}

}  // namespace dv::maze
