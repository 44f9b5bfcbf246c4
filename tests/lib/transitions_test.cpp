/*
 * Checks how scene changes, music swaps and pop-ups behave when they overlap. The tests start a
 * transition, move the clock into the middle of it, start something else, and then look at the
 * scene, the HUD and whether touches get through again. A touch block left behind by an
 * interrupted transition is the main thing they would catch.
 */
#include "game_fixture.hpp"

namespace dv {
namespace {

using SceneChanges = GameFixture;

TEST_F(SceneChanges, AZoomCentresItsPointAndChangesSceneBehindTheBlack) {
    launch();
    const Handle group = app->runtime().display.root().group();
    game->core.zoomFadeToScene(SceneId::trail_1, {300, 200}, group, 4);

    // The scene changes after 800 ms, when the screen is black, and the picture returns during the
    // next 800.
    wait(799ms);
    EXPECT_EQ(scene(), SceneId::bridge_trail);
    EXPECT_FALSE(touchReachesScene());
    wait(1ms);
    EXPECT_EQ(scene(), SceneId::trail_1);
    wait(800ms);
    // The point ends in the middle of the canvas: 300 * 4 - 688 = 512 and 200 * 4 - 416 = 384.
    EXPECT_EQ(group.position(), Point(-688, -416));
    EXPECT_TRUE(touchReachesScene());
}

TEST_F(SceneChanges, OverlappingTransitionsEndInTheLastSceneAskedFor) {
    const std::function<void(SceneId)> transitions[] = {
        [this](SceneId to) { game->core.fadeToScene(to); },
        [this](SceneId to) { game->core.fadeWhiteToScene(to, 800ms); },
        [this](SceneId to) { game->core.zoomFadeToScene(to, {}, {}); },
        [this](SceneId to) { game->core.slideLeftToScene(to); },
    };
    launch();
    for (const auto& first : transitions) {
        for (const auto& second : transitions) {
            // The gaps let the second transition start together with the first, during it or near
            // its end. All 64 combinations run in the same game, so anything left behind by one
            // would also upset the next.
            for (const Millis gap : {0ms, 200ms, 600ms, 1000ms}) {
                SCOPED_TRACE(testing::Message() << &first - transitions << " then " << &second - transitions
                                                << " after " << gap.count());
                // So many changes would fill the count, and a pop-up would then take the touches.
                game->settings.overlayPostcardSceneCount = 0;
                first(SceneId::dock);
                wait(gap);
                second(SceneId::trail_1);
                wait(3s);
                EXPECT_EQ(scene(), SceneId::trail_1);
                EXPECT_TRUE(touchReachesScene());
            }
        }
    }
}

TEST_F(SceneChanges, TheMapOpenedDuringASlideHasNoHudAndLeadsBackToTheNewScene) {
    launch();
    game->core.slideLeftToScene(SceneId::dock_trail);
    wait(200ms);
    // The slide is still running. The arrival of the new scene would normally show the HUD, yet
    // the map must end up on top without it, and the new scene must be saved as the place to
    // return to.
    tap(game->hud.btnMap);
    wait(3s);

    EXPECT_EQ(scene(), SceneId::ui_map);
    EXPECT_FALSE(showsHud());
    EXPECT_EQ(game->settings.currentScene, SceneId::dock_trail);

    game->core.fadeToScene(SceneId::dock_trail);
    wait(1s);
    tap(game->hud.btnMap);
    wait(1s);
    EXPECT_EQ(scene(), SceneId::ui_map);
}

TEST_F(SceneChanges, AQuickSecondMusicSwapLeavesOneTrackPlaying) {
    launch();
    game->core.playAudio(Music::main);
    game->core.swapMusic(Music::main, Music::vavide);
    // The first swap is still under way when the settings screen asks for its own music. Neither
    // of the earlier tracks may go on playing.
    wait(300ms);
    tap(game->hud.btnSettings);
    wait(3s);

    const auto playing = app->mixer().playing();
    ASSERT_EQ(playing.size(), 1);
    EXPECT_EQ(playing[0].path, "audio/music/soundtrack_puzzle.mp3");
    EXPECT_DOUBLE_EQ(playing[0].volume, 0.25 * 0.9);
}

class DuePopUps : public GameFixture {
protected:
    static constexpr SceneId introduction = SceneId::overlays_postcards_introduction;

    void SetUp() override {
        // Both counts are full, so both pop-ups are due from the first change on.
        writeFile("table_settings.json",
                  R"({"overlayPostcardSceneCount": 20, "overlayRateAppSceneCount": 150})");
        launch();
    }

    void fadeTo(SceneId to) {
        game->core.fadeToScene(to);
        wait(2s);
    }
};

TEST_F(DuePopUps, OneOpensOnTheChangeAfterItsCountIsFull) {
    game->settings.overlayPostcardSceneCount = 19;
    // Keeps the other pop-up, whose count is full, from opening instead.
    game->settings.overlayRateAppClosed = true;
    game->core.fadeWhiteToScene(SceneId::dock);
    wait(2s);
    fadeTo(SceneId::trail_1);
    EXPECT_FALSE(popUp());

    game->core.fadeToScene(SceneId::dock);
    // The pop-up opens 900 ms after the fade begins, and not a moment earlier.
    wait(899ms);
    EXPECT_FALSE(popUp());
    wait(1ms);
    EXPECT_EQ(popUp(), introduction);
}

TEST_F(DuePopUps, TheyTakeTurnsAndGiveTheHudBack) {
    fadeTo(SceneId::dock);
    EXPECT_EQ(popUp(), introduction);
    // While a pop-up is open the HUD stays hidden even when a scene asks for it; closing the
    // pop-up brings it back.
    game->hud.show();  // As at the end of a scene's animation.
    wait(1s);
    EXPECT_FALSE(showsHud());

    // With the first pop-up done for good, the turn passes to the other one at the next change.
    game->settings.overlayPostcardsFeatureClosed = true;
    game->core.closePopUp();
    wait(2s);
    EXPECT_FALSE(popUp());
    EXPECT_TRUE(showsHud());

    fadeTo(SceneId::trail_1);
    EXPECT_EQ(popUp(), SceneId::overlays_rate_app);
}

TEST_F(DuePopUps, NoneOpensOverAScreenTheCutSceneOrATransition) {
    for (const SceneId to : {SceneId::ui_map, SceneId::vavide_gatehouse_portcullis}) {
        fadeTo(to);
        EXPECT_FALSE(popUp()) << nameOf(to);
    }
    game->core.fadeToScene(SceneId::dock);
    // This is just before the 900 ms at which the pop-up would open. The slide has to call it off.
    wait(850ms);
    game->core.slideLeftToScene(SceneId::dock_trail);
    wait(3s);
    EXPECT_FALSE(popUp());
    EXPECT_TRUE(showsHud());
}

TEST_F(DuePopUps, OneClosesWhenTheSceneChangesUnderItAndIsDueAgain) {
    fadeTo(SceneId::dock);
    // The change takes the pop-up away without the player closing it, so it opens again at the
    // next fade.
    game->core.fadeWhiteToScene(SceneId::trail_1);
    wait(2s);
    EXPECT_FALSE(popUp());
    EXPECT_TRUE(showsHud());

    fadeTo(SceneId::dock);
    EXPECT_EQ(popUp(), introduction);
}

}  // namespace
}  // namespace dv
