/*
 * Takes a postcard from the creator to the share sheet and checks what is left on disk, in the
 * saved list and on screen. The simulated wall clock fixes the file names, since a card is named
 * after the second in which it is shared. The failing cases put an obstacle in place first and
 * then expect the same alert and an empty list.
 */
#include <filesystem>

#include "game_fixture.hpp"
#include "platform/files.hpp"

namespace dv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Postcards : public GameFixture {
protected:
    static constexpr const char* fileName = "postcard_2025-3-3_9.5.7.png";
    static constexpr const char* shareButton = "images/buttons/btn_share.png";

    /// Returns at 09:05:07 on 3 March 2025.
    void openCreator() {
        // The waits up to the end of this method add up to 2.3 seconds, so the clock starts two
        // seconds early and the card falls within second 7.
        options.wallClock = 1'740'992'707 - 2;
        launch();
        openSatchel();
        tap(game->hud.satchel.btnHUDPostcard);
        wait(500ms);
        app->tap({392, 440});
        wait(400ms);
    }

    void expectNotAbleToShare() {
        wait(1s);
        ASSERT_TRUE(app->alert());
        EXPECT_EQ(app->alert()->title, game->core.getLangText(Text::postcardAlertNotAbleToShareHeading));
        app->pressAlertButton(0);
        // The loading notice must go as well, or the creator would stay covered.
        EXPECT_FALSE(app->alert() || shows(Text::loading));
        EXPECT_THAT(game->postcards, IsEmpty());
    }
};

TEST_F(Postcards, ACardIsWrittenListedAndSharedAndComingBackClosesTheCreator) {
    openCreator();
    // The creator lies over the scene and takes these touches itself.
    for (int touch = 0; touch < 7; ++touch) EXPECT_FALSE(touchReachesScene());
    EXPECT_TRUE(shows(Text::postcardGreeting2));

    tapImage(shareButton);
    wait(100ms);
    EXPECT_EQ(app->sharedFile(), pathOf(fileName));
    EXPECT_TRUE(platform::fileExists(pathOf(fileName)));
    EXPECT_EQ(contentOf("table_postcards.json"), R"(["postcard_2025-3-3_9.5.7.png"])");

    app->pressAlertButton(1);
    wait(400ms);
    EXPECT_TRUE(showsHud());
    EXPECT_TRUE(touchReachesScene());
}

TEST_F(Postcards, OnAppleTheCreatorStaysOpenAndIgnoresAQuickSecondShare) {
    config.publishForAppStore = Store::apple;
    openCreator();
    // The shares come about a second apart, at seconds 7, 8 and 9. The middle one is ignored,
    // which leaves the cards of 7 and 9.
    for (int share = 0; share < 3; ++share) {
        tapImage(shareButton);
        wait(1s);
        app->key(platform::Key::escape);
    }
    EXPECT_THAT(game->postcards, ElementsAre(fileName, "postcard_2025-3-3_9.5.9.png"));

    tapImage("images/hud/hud_btn_back.png");
    wait(200ms);
    EXPECT_TRUE(touchReachesScene());
}

TEST_F(Postcards, ACardThatCannotBeWrittenIsNeitherListedNorShared) {
    openCreator();
    // A folder that is not empty stands under the card's name, so no file can be put there.
    std::filesystem::create_directories(pathOf(fileName) + "/in the way");
    tapImage(shareButton);
    expectNotAbleToShare();
}

TEST_F(Postcards, WithoutAShareSheetNothingIsWritten) {
    openCreator();
    app->runtime().dialogs.setCanShare(false);
    tapImage(shareButton);
    expectNotAbleToShare();
    // Whether sharing is possible has to be asked before the card is written.
    EXPECT_FALSE(platform::fileExists(pathOf(fileName)));
}

TEST_F(Postcards, OnlyPlainPostcardNamesAreListedSharedOrDeleted) {
    // With this folder in place, "postcard_/../precious.png" leads to the real file although it
    // begins like a postcard, so the beginning of a name is not enough to accept it.
    std::filesystem::create_directory(pathOf("postcard_"));
    writeFile("precious.png", "a picture");
    writeFile(fileName, "a postcard");
    writeFile(
        "table_postcards.json",
        R"(["precious.png", "postcard_/../precious.png", "postcard_2025-3-3_9.5.7.png", "/etc/passwd"])");
    launch();
    EXPECT_THAT(game->postcards, ElementsAre(fileName));

    game->postcard.deletePostcard("postcard_/../precious.png");
    game->postcard.deletePostcard(game->postcards.front());
    EXPECT_TRUE(platform::fileExists(pathOf("precious.png")));
    EXPECT_FALSE(platform::fileExists(pathOf(fileName)));

    game->postcard.tapBtnShare("precious.png");
    expectNotAbleToShare();
}

}  // namespace
}  // namespace dv
