#include <gmock/gmock.h>

#include "playthrough/walker.hpp"

namespace dv {
namespace {

using testing::IsEmpty;

/// From the Hourkeeper through the closing screens and a reset, to the first find of a second game.
void finishAndBeginAgain(const Walker& walker) {
    Player& player = walker.player;
    walker.press(Text::btnContinue);
    EXPECT_TRUE(player.saved(Step::completedGame));
    EXPECT_THAT(player.game().slideshow, IsEmpty());
    // The flint's second holder was lit with the torch, and the hook hangs wherever it was used last.
    EXPECT_THAT(player.game().items, testing::IsSubsetOf({Item::flint, Item::grappling}));

    ASSERT_EQ(player.scene(), SceneId::ui_story_exit);
    walker.press(Text::btnContinue);
    walker.press(Text::btnNoThanks);
    ASSERT_EQ(player.scene(), SceneId::ui_thank_you);
    walker.press(Text::btnMainMenu);
    walker.press(Text::btnResetGame);
    walker.press(Text::btnResetGame);  // to confirm
    walker.startPlaying();

    EXPECT_EQ(player.scene(), SceneId::bridge_trail);
    EXPECT_EQ(static_cast<const PuzzleStates&>(walker.settings()), PuzzleStates{});
    ASSERT_EQ(walker.hint(), HintKey::findItemCharcoal);
    walker.followHint();
    EXPECT_THAT(player.game().items, testing::ElementsAre(Item::charcoal));
    EXPECT_TRUE(player.reads(Text::takeCharcoal));
}

TEST(Playthrough, StraightThrough) {
    Player player;
    const Walker walker(player);
    walker.sitDown();
    walker.followHints([&] {
        int tracks = 0;
        for (const Music track : {Music::puzzle, Music::main, Music::vavide, Music::mirror})
            tracks += player.hears(track) ? 1 : 0;
        EXPECT_EQ(tracks, 1) << "before " << nameOf(walker.hint());
    });
    finishAndBeginAgain(walker);
}

TEST(Playthrough, OnAWideScreen) {
    Player player({.screen = wideScreen});
    const Walker walker(player);
    walker.sitDown();
    walker.followHints();
    finishAndBeginAgain(walker);
}

TEST(Playthrough, QuittingAfterEveryStep) {
    Player player;
    const Walker walker(player);
    walker.sitDown();
    walker.followHints([&] {
        const auto scene = player.scene();
        player.quit();
        walker.sitDown();
        EXPECT_EQ(player.scene(), scene);
    });
    finishAndBeginAgain(walker);
}

}  // namespace
}  // namespace dv
