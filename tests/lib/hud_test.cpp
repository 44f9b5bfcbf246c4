/*
 * Drives the HUD and the modules behind it (satchel, hints, messages, tooltip, photos) through the
 * blank scenes of the fixture. Each test launches into a play scene, acts by touches or direct
 * calls, then moves the simulated clock to just before or after the moment that matters. Many
 * waits are therefore exact to the millisecond, and a changed duration in the game shows up here.
 */
#include "game_fixture.hpp"
#include "tables/walkthrough_videos.hpp"

namespace dv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayLayer : public GameFixture {
protected:
    void SetUp() override { launch(); }

    // Adding items also opens the satchel, so thumbnails can be tapped straight afterwards. The
    // second lets the bar come to rest.
    void take(std::initializer_list<Item> items) {
        for (const Item item : items) game->inventory.addItemToInventory(item);
        wait(1s);
    }

    void askForHint() {
        tap(game->hud.hintsButton.view());
        wait(500ms);
    }

    void closeHint() {
        EXPECT_TRUE(app->key(platform::Key::escape));
        wait(500ms);
    }

    bool showsHint(HintKey key) const { return shows(game->core.getHintText(key)); }
    Handle thumbnail(Item item) const { return game->inventory.thumbnailOf(item); }
};

TEST_F(PlayLayer, TheSatchelPagesAndFallsBackWhenItsLastPageEmpties) {
    const SatchelBar& bar = game->hud.satchel;
    take({Item::bow, Item::chalk, Item::crank, Item::flint, Item::gear, Item::herbs});
    // Five items fill a page, so the herbs stand alone on the second one, which is the page the
    // bar turns to after the adding.
    EXPECT_EQ(thumbnail(Item::herbs).bounds().center, Point(412, 717));
    EXPECT_FALSE(bar.btnItemsRight.shown());

    tap(bar.btnItemsLeft);
    EXPECT_TRUE(thumbnail(Item::gear));
    EXPECT_FALSE(thumbnail(Item::herbs) || bar.btnItemsLeft.shown());

    tap(bar.btnItemsRight);
    // This empties the second page. The bar must turn back to the first, and with a single page
    // neither arrow is left.
    game->inventory.removeItemFromInventory(Item::herbs);
    EXPECT_TRUE(thumbnail(Item::bow));
    EXPECT_FALSE(bar.btnItemsLeft.shown() || bar.btnItemsRight.shown());
}

TEST_F(PlayLayer, ASelectionLastsUntilTouchedAgainOrTheSatchelCloses) {
    take({Item::bow, Item::chalk, Item::clue_throne_room});
    tap(thumbnail(Item::bow));
    // Touching a second item moves the selection to it; touching the selected one again, as below,
    // clears it.
    tap(thumbnail(Item::chalk));
    wait(200ms);
    EXPECT_EQ(game->currentSelectedItem, Item::chalk);
    EXPECT_TRUE(shows(game->core.getItemLabel(Item::chalk)));

    tap(thumbnail(Item::chalk));
    EXPECT_FALSE(game->currentSelectedItem);

    tap(thumbnail(Item::bow));
    tap(game->hud.satchel.satchelOpen);
    tap(thumbnail(Item::bow));  // as it slides shut
    wait(100ms);
    EXPECT_FALSE(game->currentSelectedItem || shows(game->core.getItemLabel(Item::bow)));

    openSatchel();
    // A clue is not selected like other items: touching it leads to the clues screen.
    tap(thumbnail(Item::clue_throne_room));
    wait(450ms);
    EXPECT_EQ(scene(), SceneId::ui_clues);
}

TEST_F(PlayLayer, ANewHintWaitsForTheCooldownWhileTheLastOneCanBeRepeated) {
    openSatchel();
    askForHint();
    // The first hint is given only after the player agrees in an alert, here with button 0.
    ASSERT_TRUE(app->alert());
    app->pressAlertButton(0);
    EXPECT_TRUE(showsHint(HintKey::findItemCharcoal));
    EXPECT_TRUE(shows("10:00"));
    tap(app->findText(game->core.getLangText(Text::hintsWatchVideoForHint)));
    EXPECT_THAT(app->links(),
                ElementsAre(HasSubstr("/embed/" + std::string(walkthroughVideoOf(HintKey::findItemCharcoal)) +
                                      "?&")));
    closeHint();
    EXPECT_TRUE(shows("9:59"));

    askForHint();
    EXPECT_TRUE(showsHint(HintKey::findItemCharcoal));
    closeHint();

    // With the charcoal taken, the next hint would be the brass key. That is a new hint, so the
    // running cooldown withholds it, whereas the charcoal hint could be repeated above.
    game->steps[Step::itemCharcoalTaken] = true;
    askForHint();
    // Asking again while the notice is up must not prolong it beyond the wait below or stack a
    // second one.
    askForHint();
    EXPECT_TRUE(shows(Text::hintCooldownTimeLeft));
    EXPECT_FALSE(showsHint(HintKey::findItemBrassKey));
    wait(2400ms);
    EXPECT_FALSE(shows(Text::hintCooldownTimeLeft));
    game->localization.chooseLanguage(Language::german);
    askForHint();
    EXPECT_TRUE(shows(Text::hintCooldownTimeLeft));  // in German now
    wait(2400ms);

    // Longer than what is left of the ten minutes, so the new hint is free.
    wait(10min);
    askForHint();
    EXPECT_TRUE(showsHint(HintKey::findItemBrassKey));
}

TEST_F(PlayLayer, TheMenuPausesTheCooldownAndSwitchingItOffEndsIt) {
    game->hints.startCooldownTimer();
    wait(8s);
    tap(game->hud.btnSettings);
    wait(1min);
    // Ten minutes are 600 seconds, less the 8 before the menu opened. The minute spent in the menu
    // does not count.
    EXPECT_EQ(game->settings.hintsCooldownSecondsLeft, 592);

    game->settings.hintsCooldownOn = false;
    game->hints.runCooldownTimer();
    // This reads the file, so the call above must have both cleared the remaining time and saved
    // it.
    EXPECT_EQ(savedSetting("hintsCooldownSecondsLeft"), platform::Json(0));
}

TEST_F(PlayLayer, ANewMessageRestartsTheBarsTime) {
    game->message.show("first");
    wait(4500ms);
    game->message.show("second");
    // A message stays for 5000 ms. The first would have ended at 5000, but the second came at 4500
    // and so lasts until 9500; this wait ends at 9499.
    wait(4999ms);
    EXPECT_TRUE(shows("second"));
    wait(1ms);
    EXPECT_FALSE(shows("second"));
}

TEST_F(PlayLayer, MessagesReturnToTheHudOnceAScenesOwnBarHasGone) {
    game->hud.hide();
    // The bar now lives in the scene's view and goes with it at the cut, after which show() needs
    // the HUD's bar again.
    game->message.load(app->runtime().scenes.viewOf("scenes.bridge_trail"));
    game->message.show("the end");
    wait(1s);
    EXPECT_TRUE(shows("the end"));

    game->core.cutToScene(SceneId::trail_1);
    game->message.show("a new game");
    wait(1s);
    EXPECT_TRUE(shows("a new game"));
}

TEST_F(PlayLayer, HidingTheHudWhileItFadesInLeavesItHidden) {
    game->hud.hide();
    wait(1s);
    game->hud.show();
    wait(50ms);
    // The fade is still under way. If it were not stopped, its end would bring the HUD back after
    // this call.
    game->hud.hide();
    wait(1s);
    EXPECT_FALSE(showsHud());
}

TEST_F(PlayLayer, TheMazeButtonsDoNotFollowAFastTravel) {
    game->core.cutToScene(SceneId::maze_x);
    game->hud.showMazeExitButton();
    game->core.fadeToScene(SceneId::maze_straight);
    wait(1s);
    // A change from one maze scene to another keeps the button; leaving for the mine drops it.
    EXPECT_TRUE(game->hud.btnExitMaze.shown());

    game->core.fadeWhiteToScene(SceneId::mine_1);
    wait(1s);
    EXPECT_FALSE(game->hud.btnExitMaze.shown() || game->hud.btnMazeCompass.shown());
}

TEST_F(PlayLayer, TheHudFollowsAResizeEvenWhileTheSatchelMoves) {
    tap(game->hud.satchel.satchelClosed);
    wait(100ms);
    // The satchel is still sliding, so its target has to move too. On a canvas of 1024 by 768, a
    // height of 576 shows y from 96 to 672, which is why the holder ends at 672 - 110.
    app->resize({1024, 576});
    wait(1s);
    EXPECT_EQ(game->hud.satchel.groupItemsHolder.y(), 672 - 110);
    EXPECT_EQ(game->hud.btnMap.bounds().center, Point(979, 622));
    EXPECT_EQ(game->hud.btnSettings.position(), Point(45, 141));
}

TEST_F(PlayLayer, TheFastTravelTooltipHoldsTouchesBackUntilItHasArrived) {
    game->core.showFastTravelTooltip(Step::mine1FastTravelClosed);
    wait(600ms);
    EXPECT_FALSE(touchReachesScene());
    wait(600ms);
    EXPECT_TRUE(shows(Text::fastTravelPossible));
    EXPECT_TRUE(touchReachesScene());

    // The first call set the step, so the tooltip is not shown a second time.
    game->core.showFastTravelTooltip(Step::mine1FastTravelClosed);
    wait(600ms);
    EXPECT_FALSE(shows(Text::fastTravelPossible));
}

TEST_F(PlayLayer, OverlappingPhotosHoldTouchesBackAndLeaveNothingBehind) {
    const auto before = app->shownObjects();
    game->core.showCameraAnimation(Photo::mine_1);
    wait(1s);
    game->core.showCameraAnimation(Photo::mine_1);
    // The second photo starts at 1000 ms and holds touches for 4800 ms, until 5800. The end of the
    // first, at 4800, must not let them through.
    wait(4799ms);
    EXPECT_FALSE(touchReachesScene());
    wait(1ms);
    EXPECT_TRUE(touchReachesScene());
    wait(3200ms);
    EXPECT_EQ(app->shownObjects(), before);
    // Two shots of the same place make one entry in the slideshow.
    EXPECT_THAT(game->slideshow, ElementsAre(Photo::mine_1));
}

TEST_F(PlayLayer, AShakeEndsWhereItBeganAndAGlowGoesOnUntilItsObjectIsRemoved) {
    const Handle group = app->runtime().display.root().group({10, 20});
    const Task shake = game->core.shakeScreen(group, 80);
    const Task glow = game->core.glow(group, 0.6);
    // The shake takes 2480 ms, and only its end puts the group back exactly.
    wait(2479ms);
    EXPECT_TRUE(shake.running());
    wait(1ms);
    EXPECT_EQ(group.position(), Point(10, 20));
    EXPECT_EQ(group.xScale(), 1);

    wait(1min);
    EXPECT_TRUE(glow.running());
    EXPECT_GE(group.alpha(), 0.5);
    // The glow has no end of its own; removing the object it works on is what stops its task.
    group.remove();
    EXPECT_FALSE(glow.running());
}

}  // namespace
}  // namespace dv
