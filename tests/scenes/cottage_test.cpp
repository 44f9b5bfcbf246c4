/*
 * Plays short stretches of the game through a simulated player and checks what the scene, satchel,
 * saved steps, texts and sounds are afterwards. Each test builds its own Player, calls resumeAt to
 * stand in a scene with the items and steps the case needs, and then sends input at fixed points.
 * Checks stand between the inputs, so the order of the lines is part of what a test proves.
 */
#include <gtest/gtest.h>

#include "support/player.hpp"

namespace dv {
namespace {

TEST(BridgeTrail, PointsAtThePathOnceInAnInstallation) {
    Player player;
    const auto seesBubble = [&] {
        return bool(player.platform().findText(player.game().core.getLangText(Text::touchPathContinue)));
    };
    player.resumeAt(SceneId::bridge_trail);
    player.wait(1s);
    EXPECT_TRUE(seesBubble());
    player.touch(player.game().hud.satchel.satchelClosed.bounds().center);
    player.wait(1s);
    player.touch(player.game().hud.satchel.btnHUDPostcard.bounds().center);
    player.wait(1s);
    EXPECT_FALSE(seesBubble()) << "It would show through the postcard dialog";

    player.restart();
    player.wait(1s);
    EXPECT_FALSE(seesBubble());
}

TEST(BridgeTrail, TakesItsStreamAlongWhenItIsLeft) {
    Player player;
    player.resumeAt(SceneId::bridge_trail);
    player.tap({420, 360});
    // An assertion rather than an expectation, because the sound check below only means something
    // once the bridge has really been left.
    ASSERT_EQ(player.scene(), SceneId::cottage_outside);
    EXPECT_FALSE(player.hears(Sfx::ambienceWaterStream));
}

TEST(Cottage, TheFirstTouchOnlyOpensTheDoor) {
    Player player;
    player.resumeAt(SceneId::cottage_outside);
    player.tap({400, 440});
    EXPECT_EQ(player.scene(), SceneId::cottage_outside);
    EXPECT_TRUE(player.saved(Step::cottageDoorOpen));
    player.tap({400, 440});
    EXPECT_EQ(player.scene(), SceneId::cottage_inside);
}

TEST(Cottage, TheBoxTeachesHowToUseItsKey) {
    constexpr Point box{390, 452};
    Player player;
    player.resumeAt(SceneId::cottage_under_bed, {Item::charcoal});
    player.tap(box);
    EXPECT_TRUE(player.reads(Text::cottageBoxIsLocked));
    player.use(Item::charcoal, box);
    EXPECT_TRUE(player.readsWrongItem());

    // The same player resumes with the key, and the tap that read "locked" before must now read
    // another text. Using the key spends it, and the parchment is in the satchel after one more
    // tap.
    player.resumeAt(SceneId::cottage_under_bed, {Item::brass_key}, {Step::itemBrassKeyTaken});
    player.tap(box);
    EXPECT_TRUE(player.reads(Text::toUseItem));
    player.use(Item::brass_key, box);
    EXPECT_FALSE(player.holds(Item::brass_key));
    player.tap(box);
    EXPECT_TRUE(player.holds(Item::clue_knight_puzzle_parchment));
}

TEST(Cottage, ThePictureSlidesAsideOnlyWhenSwiped) {
    Player player;
    player.resumeAt(SceneId::cottage_inside);
    player.tap({256, 188});
    EXPECT_FALSE(player.saved(Step::cottagePictureMoved));
    EXPECT_EQ(player.scene(), SceneId::cottage_inside);

    // Swiping 80 units to the right uncovers the spot, so the same tap that changed nothing before
    // now opens the puzzle.
    player.drag({250, 190}, {330, 190});
    player.tap({256, 188});
    EXPECT_EQ(player.scene(), SceneId::cottage_inside_puzzle);
    EXPECT_TRUE(player.hears(Music::puzzle));
    EXPECT_FALSE(player.hears(Music::main));

    player.key(platform::Key::escape);
    EXPECT_EQ(player.scene(), SceneId::cottage_inside);
    EXPECT_TRUE(player.hears(Music::main));
    EXPECT_FALSE(player.hears(Music::puzzle));
}

TEST(Stage, AToolLeavesTheSatchelOnlyWithItsLastJob) {
    for (const bool last : {false, true}) {
        Player player;
        // Without itemFlowerTaken the trowel is still needed after the herbs and stays; with it,
        // the herbs are the last job and the trowel goes. The selection is cleared either way.
        player.resumeAt(SceneId::cottage_garden, {Item::trowel},
                        {Step::itemMandrakeTaken, last ? Step::itemFlowerTaken : Step::itemTrowelTaken});
        player.use(Item::trowel, {300, 450});
        EXPECT_TRUE(player.holds(Item::herbs));
        EXPECT_EQ(player.holds(Item::trowel), !last);
        EXPECT_FALSE(player.game().currentSelectedItem);
    }
}

}  // namespace
}  // namespace dv
