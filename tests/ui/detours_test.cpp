/*
 * Plays through the screens a player visits beside the main path: the postcard album, the camera,
 * the clues and two pop-ups. The album and pop-up fixtures put the game into the state that a test
 * needs, and the tests then tap at fixed points of the layout. Results are read from the screen,
 * from the saved settings and from what the platform recorded, such as alerts, links and shared
 * files.
 */
#include "ui/screen_fixture.hpp"

namespace dv {
namespace {

using platform::Key;
using testing::ElementsAre;

class Album : public ScreenFixture {
protected:
    // Cards are listed from oldest to newest. One with empty content gets an entry but no file,
    // which makes it a missing card. The album is opened last, so it finds the list and the files
    // in place.
    void openWith(const std::vector<std::pair<std::string, std::string>>& files) {
        resumeAt(SceneId::cottage_outside);
        for (const auto& [name, content] : files) {
            game().postcards.push_back(name);
            if (!content.empty()) writeFile(name, content);
        }
        open(SceneId::ui_postcards);
    }

    // The picture is found by its full path in the save folder, so this works for cards that are
    // on display.
    double topOf(const std::string& name) const {
        return platform().findImage(documents() + '/' + name).bounds().top();
    }

    // The delete button is 75 units below the top of the row. Button 0 of the alert deletes the
    // card, and button 1 keeps it.
    void answerDeletion(double rowTop, int button) const {
        tap({932, rowTop + 75});
        platform().pressAlertButton(button);
        settle();
    }
};

TEST_F(Album, ListsTheNewestFirstAndClosesTheGapOfADeletedCard) {
    // Cards are scaled to a width of 760 with gaps of 20, so the 380 by 100 card becomes 200 high.
    // From the top, d is at 40, c at 160, b at 330 and a at 550.
    openWith({{"postcard_a.png", pngOfSize(760, 100)},
              {"postcard_b.png", pngOfSize(380, 100)},
              {"postcard_c.png", pngOfSize(760, 150)},
              {"postcard_d.png", pngOfSize(760, 100)}});
    EXPECT_EQ(topOf("postcard_d.png"), 40);
    EXPECT_EQ(topOf("postcard_a.png"), 550);

    answerDeletion(160, 1);
    EXPECT_TRUE(hasFile("postcard_c.png"));
    answerDeletion(160, 0);
    EXPECT_FALSE(hasFile("postcard_c.png"));
    // Without c, b moves up to 160, and a follows at 160 + 200 + 20 = 380.
    EXPECT_EQ(topOf("postcard_b.png"), 160);
    EXPECT_EQ(topOf("postcard_a.png"), 380);

    // The share button sits 25 units below the top of the row.
    tap({932, 160 + 25});
    EXPECT_EQ(platform().sharedFile(), documents() + "/postcard_b.png");
}

TEST_F(Album, StrikesOffMissingCardsAndLetsADamagedOneBeDeleted) {
    openWith(
        {{"postcard_a.png", pngOfSize(760, 400)}, {"postcard_b.png", ""}, {"postcard_c.png", "no picture"}});
    // The card without a file leaves the list on opening. The damaged one stays, though it has no
    // picture to show, and takes the first row as the newest.
    EXPECT_THAT(game().postcards, ElementsAre("postcard_a.png", "postcard_c.png"));
    EXPECT_FALSE(sees(documents() + "/postcard_c.png"));
    answerDeletion(40, 0);
    EXPECT_THAT(savedFile("table_postcards.json").elements(), ElementsAre("postcard_a.png"));
    EXPECT_EQ(topOf("postcard_a.png"), 40);
    key(Key::escape);
    EXPECT_EQ(scene(), SceneId::cottage_outside);
}

TEST_F(Album, RollsNoFurtherThanItsEnds) {
    openWith({{"postcard_a.png", pngOfSize(760, 1000)}});
    platform().wheel({512, 384}, -1);
    EXPECT_EQ(topOf("postcard_a.png"), 40);
    // Thirty notches are more than the way needs. The card is 1000 high, so a top of -280 puts its
    // lower edge at 720.
    for (int notch = 0; notch < 30; ++notch) platform().wheel({512, 384}, 1);
    EXPECT_EQ(topOf("postcard_a.png"), -280);
}

using Viewers = ScreenFixture;

TEST_F(Viewers, TheCameraGoesRoundItsPhotosAndRemembersWhich) {
    constexpr Point next{945, 592};
    constexpr Point previous{802, 592};
    resumeAt(SceneId::cottage_outside);
    game().slideshow = {Photo::mine_1, Photo::church_inside, Photo::trail_1_sign};
    open(SceneId::ui_camera);
    // Going back from the first photo wraps round to the third. The two taps on next then lead
    // through the first to the second, which is the one to be remembered.
    tap(previous);
    EXPECT_TRUE(shows("3 / 3"));
    tap(next);
    tap(next);
    pressImage("images/hud/hud_btn_close.png");
    EXPECT_EQ(scene(), SceneId::cottage_outside);

    open(SceneId::ui_camera);
    EXPECT_TRUE(shows("2 / 3"));
    EXPECT_TRUE(sees("images/camera/slideshow/church_inside.jpg"));
    EXPECT_FALSE(sees("images/camera/slideshow/trail_1_sign.jpg"));

    // The remembered number 2 now lies past the end of the list. The camera shows "1 / 1" and its
    // picture for no images, and the saved number stays as it was.
    game().slideshow = {Photo::mine_1};
    open(SceneId::ui_camera);
    tap(next);
    EXPECT_TRUE(shows("1 / 1"));
    EXPECT_TRUE(sees("images/camera/obj_camera_no_images.png"));
    EXPECT_EQ(savedSetting("cameraSlideNumber").number(), 2);
}

TEST_F(Viewers, OnlyTheRubbingIsTranslated) {
    resumeAt(SceneId::cottage_outside);
    for (const Language language : {Language::english, Language::french}) {
        for (const Item clue : {Item::clue_grave_stone_parchment, Item::clue_bell_piece}) {
            settings().language = language;
            open(SceneId::ui_clues, {.clue = clue});
            wait(1s);
            // Of the four combinations, the text may appear in one: French with the parchment.
            EXPECT_EQ(shows(Text::windmillFloor2ParchmentText),
                      language == Language::french && clue == Item::clue_grave_stone_parchment);
        }
    }
}

class PopUp : public ScreenFixture {
protected:
    /// Walks into a scene, and says which pop-up opens over it.
    std::string walkOn() const {
        // Starts the change of scene directly and waits a fixed time, since settling isn't needed
        // to read the overlay's name. The name is empty if no pop-up opened.
        game().core.fadeToScene(SceneId::cottage_garden);
        wait(2s);
        return game().runtime.scenes.overlayName();
    }
};

TEST_F(PopUp, ThePostcardIntroductionGoesForGood) {
    resumeAt(SceneId::cottage_outside);
    // resumeAt marks both pop-ups as closed, so the one under test has to be opened up again, with
    // a scene count that makes it due.
    settings().overlayPostcardsFeatureClosed = false;
    settings().overlayPostcardSceneCount = 20;
    ASSERT_EQ(walkOn(), "overlays.postcards_introduction");
    wait(5s);
    EXPECT_TRUE(sees("images/scenes_howtoplay/scene_9_postcard_2.jpg"));
    press(Text::btnOkay);
    EXPECT_TRUE(game().groupHUDVisible);
    EXPECT_EQ(savedSetting("overlayPostcardsFeatureClosed"), true);
    EXPECT_EQ(walkOn(), "");
}

TEST_F(PopUp, TheRequestForARatingIsAnsweredOrPutOff) {
    const struct {
        Point control;
        bool closedForGood;
        std::size_t links;
    } choices[] = {
        {{452, 384}, true, 1}, {{262, 534}, true, 1}, {{512, 534}, false, 0}, {{762, 534}, true, 0}};
    for (const auto& choice : choices) {
        // Each choice gets a new run, so the links counted below come from that choice alone.
        resumeAt(SceneId::cottage_outside);
        settings().overlayRateAppClosed = false;
        settings().overlayRateAppSceneCount = 150;
        ASSERT_EQ(walkOn(), "overlays.rate_app");
        tap(choice.control);
        EXPECT_EQ(savedSetting("overlayRateAppClosed"), choice.closedForGood);
        EXPECT_EQ(platform().links().size(), choice.links);
        // The third choice leaves the pop-up open for later, yet it must not return on the very
        // next scene.
        EXPECT_EQ(walkOn(), "");
    }
}

}  // namespace
}  // namespace dv
