/*
 * Checks puzzles whose result depends on order, timing or an interruption: parts placed in
 * different orders, bells and bellows worked at different speeds, and scenes left, restarted or
 * killed halfway. Most tests loop over a table of cases and build a fresh Player for each, so no
 * case inherits progress from the one before. Within a case the player's progress carries over
 * from one resumeAt to the next, which lets a test move between scenes without handing out the
 * items again. Waits are chosen to fall before or after a particular moment, so changing an
 * animation's length can change what a test sees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/player.hpp"

namespace dv {
namespace {

TEST(TorchHolders, EitherOneLightsTheOther) {
    struct Holder {
        SceneId scene;
        Point at;
        Step lit;
    };
    constexpr Holder trail{SceneId::trail_1, {65, 220}, Step::trail1PathLit};
    constexpr Holder mine{SceneId::mine_outside, {460, 380}, Step::minePathLit};

    // Runs the whole sequence in both directions, so neither holder can depend on the other having
    // been lit first.
    for (const auto& [first, second] : {std::pair{trail, mine}, std::pair{mine, trail}}) {
        Player player;
        player.resumeAt(first.scene, {Item::unlit_torch, Item::flint}, {Step::kitchenFireLit});
        // Flint does nothing for an empty holder; the unlit torch has to be put there before the
        // flint can light it.
        player.use(Item::flint, first.at);
        EXPECT_TRUE(player.readsWrongItem());
        player.use(Item::unlit_torch, first.at);
        player.use(Item::flint, first.at);
        EXPECT_TRUE(player.saved(first.lit));

        // No items are passed here. The lit torch used next and the flint checked at the end are
        // what the first half left in the satchel.
        player.resumeAt(second.scene);
        player.use(Item::lit_torch, second.at);
        EXPECT_TRUE(player.saved(second.lit));
        EXPECT_FALSE(player.holds(Item::lit_torch));
        EXPECT_TRUE(player.holds(Item::flint));
    }
}

TEST(CameraLesson, GoesAwayAtOnceWhenThePlayerGoesBack) {
    for (const platform::Key key : {platform::Key::escape, platform::Key::back}) {
        Player player;
        player.resumeAt(SceneId::trail_1_sign);
        player.wait(9s);
        const std::string lesson = player.game().core.getLangText(Text::touchCameraImage);
        ASSERT_TRUE(player.platform().findText(lesson));
        // The key goes straight to the platform and the text is looked up before settle runs, so
        // the lesson has to vanish with the key press itself and not with the later change of
        // scene.
        player.platform().key(key);
        EXPECT_FALSE(player.platform().findText(lesson));
        player.settle();
        EXPECT_EQ(player.scene(), SceneId::trail_1);
    }
}

TEST(Mine, QuittingWhileHewingNeverCostsBothPickaxeAndShard) {
    // Kills the game at eight moments, 0 to 1750 ms after the blow starts. Up to 1250 ms the
    // pickaxe must still be there; at 1500 and 1750 ms the shard must have replaced it.
    for (Millis time{}; time <= 1750ms; time += 250ms) {
        Player player;
        player.resumeAt(SceneId::mine_2, {Item::pickaxe},
                        {Step::dungeonCellCracks3, Step::mirrorWorld1IceBroken});
        player.select(Item::pickaxe);
        player.touch({550, 320});
        player.wait(time);
        player.kill();
        EXPECT_EQ(player.holds(Item::shard), time >= 1500ms);
        // Two booleans that differ mean exactly one of the items is held, so this rules out losing
        // both as well as keeping both.
        EXPECT_NE(player.holds(Item::pickaxe), player.holds(Item::shard));
    }
}

TEST(Dive, TheHelmetGoesWithTheSecondFindInEitherOrder) {
    const std::pair<SceneId, Point> tablet{SceneId::dock_water, {293, 580}};
    const std::pair<SceneId, Point> ball{SceneId::dock_water_chest, {492, 351}};
    for (const auto& finds : {std::array{tablet, ball}, std::array{ball, tablet}}) {
        Player player;
        player.resumeAt(SceneId::dock, {Item::breathing_apparatus});
        for (const auto& [scene, at] : finds) {
            // Checked before each find, so the second pass proves that the first find alone did
            // not take the apparatus away.
            EXPECT_TRUE(player.holds(Item::breathing_apparatus));
            player.resumeAt(scene);
            player.tap(at);
        }
        EXPECT_FALSE(player.holds(Item::breathing_apparatus));
    }
}

TEST(Dive, CanBeBrokenOffOnTheWayDown) {
    Player player;
    player.resumeAt(SceneId::dock, {Item::breathing_apparatus});
    player.select(Item::breathing_apparatus);
    player.touch({700, 350});
    player.wait(900ms);
    player.key(platform::Key::escape);
    // Long enough for a dive that was still pending to change the scene after all.
    player.wait(4s);
    EXPECT_EQ(player.scene(), SceneId::dock);
    EXPECT_TRUE(player.game().groupHUDVisible);
}

TEST(BellTower, OnlyTheLastEightWholeSwingsCount) {
    Player player;
    // Bells are numbered from 1 and lie at x 60, 336 and 614. The pause follows every touch,
    // including the last one of a call.
    const auto ring = [&](std::initializer_list<int> bells, Millis pause) {
        for (const int bell : bells) {
            player.touch({std::array{60, 336, 614}.at(bell - 1), 180});
            player.wait(pause);
        }
    };
    player.resumeAt(SceneId::church_bell_tower);
    ring({1, 2, 1, 3, 3, 1, 2, 1}, 1300ms);  // the second 3 finds its bell still swinging
    EXPECT_FALSE(player.saved(Step::churchBellPuzzleSolved));

    // Bell 1 was touched last and is also the next one, so it needs time to come to rest or its
    // swing would not count.
    player.wait(2500ms);
    ring({1, 2, 1, 3}, 2500ms);
    // The eight swings that solve the puzzle are 1 2 1 3 before this restart and 3 1 2 1 after it,
    // so the swings have to be saved. The seven that counted earlier must not get in the way.
    player.restart();
    ring({3, 1, 2, 1}, 2400ms);
    EXPECT_TRUE(player.saved(Step::churchBellPuzzleSolved));

    player.restart();  // before the bell has landed
    player.tap({416, 615});
    EXPECT_TRUE(player.holds(Item::clue_bell_piece));
}

TEST(CliffDial, TheButtonMovesOnlyTheSymbolThatFacesIt) {
    constexpr int none = 0;
    // Symbols follow each other every 45 degrees, and one is caught only near its own angle: 21
    // still gives 3 while 23 gives none, although 22.5 is halfway to the next.
    const std::pair<double, int> cases[] = {{0, 3},   {21, 3},     {23, none}, {90, 1},
                                            {179, 7}, {-22, none}, {-20, 3},   {-90, 5}};
    for (const auto& [degrees, symbol] : cases) {
        Player player;
        player.resumeAt(SceneId::cliff_side_1_puzzle);
        const double angle = degrees * std::numbers::pi / 180;
        // The drag starts at angle 0 on a circle of radius 150 around {510, 385}. For 90 degrees
        // it ends at {510, 535}.
        player.drag({660, 385}, {510 + 150 * std::cos(angle), 385 + 150 * std::sin(angle)});
        player.tap({840, 382});

        std::array<bool, 8> expected{};
        if (symbol != none) expected.at(symbol - 1) = true;
        // Restarting first makes the comparison read what was saved, not what the running scene
        // still remembers.
        player.restart();
        EXPECT_EQ(player.game().settings.cliffSide1PuzzleSymbols, expected) << degrees;
    }
}

TEST(WindmillSafe, RemembersPressesBetweenVisitsButNotBetweenRuns) {
    for (const bool restarts : {false, true}) {
        Player player;
        player.resumeAt(SceneId::windmill_floor_2_puzzle);
        // The first press is not part of the solution. The six presses from {514, 260} on solve
        // it, two of them here and four after coming back, so a restart in between leaves only the
        // last four.
        for (const Point button : {Point{400, 383}, {514, 260}, {514, 260}}) player.tap(button);
        player.goBack();
        if (restarts) player.restart();
        player.tap({100, 300});
        for (const Point button : {Point{514, 510}, {514, 510}, {400, 383}, {640, 383}}) player.tap(button);
        EXPECT_EQ(player.saved(Step::windmillFloor2PuzzleCompleted), !restarts);
    }
}

TEST(WindmillCellar, OnlyQuickPumpingGetsTheBallUp) {
    // Four pumps 400 ms apart are enough and three are not. Twelve at 900 ms also fail, so slow
    // pumps must not add up.
    const std::tuple<int, Millis, bool> cases[] = {{3, 400ms, false}, {12, 900ms, false}, {4, 400ms, true}};
    for (const auto& [pumps, pause, solves] : cases) {
        Player player;
        player.resumeAt(SceneId::windmill_cellar, {},
                        {Step::windmillCellarBallPlaced, Step::windmillCellarBellowsPlaced});
        for (int pump = 0; pump < pumps; ++pump) {
            player.touch({395, 563});
            player.wait(pause);
        }
        EXPECT_EQ(player.saved(Step::windmillCellarPuzzleCompleted), solves) << pumps;
    }
}

TEST(WindmillParchment, GoingBackTakesTheFinishedRubbingFirst) {
    Player player;
    player.resumeAt(SceneId::windmill_floor_2_parchment, {Item::charcoal});
    for (int stroke = 0; stroke < 3; ++stroke) player.use(Item::charcoal, {529, 385});
    EXPECT_FALSE(player.holds(Item::charcoal));

    // The first press collects the parchment and stays in the close-up; only the second one
    // leaves.
    player.key(platform::Key::escape);
    EXPECT_TRUE(player.holds(Item::clue_grave_stone_parchment));
    EXPECT_EQ(player.scene(), SceneId::windmill_floor_2_parchment);
    player.key(platform::Key::escape);
    EXPECT_EQ(player.scene(), SceneId::windmill_floor_2);
}

TEST(TreeRoom, ThePowderGlowsWhicheverPartComesLast) {
    using Part = void (*)(Player&);
    const std::array<Part, 4> parts{
        [](Player& player) {
            player.use(Item::lever, {530, 310});
            player.tap({530, 310});
            player.wait(3s);
        },
        [](Player& player) {
            // The platform carries the prism's place with it, so the target is higher up once the
            // lever has been worked.
            player.use(Item::prism, {777, player.saved(Step::forest2RoomPlatformLifted) ? 250 : 400});
        },
        [](Player& player) {
            player.use(Item::powder, {770, 460});
        },
        [](Player& player) { player.resumeAt(SceneId::forest_2_room, {}, {Step::forest3ShardPlaced}); },
    };
    // Rotates the order instead of trying all 24: starting at part 1 gives 1, 2, 3, 0. Each part
    // comes last exactly once, and the powder must not glow before that.
    for (std::size_t first = 0; first < parts.size(); ++first) {
        Player player;
        player.resumeAt(SceneId::forest_2_room, {Item::lever, Item::prism, Item::powder});
        for (std::size_t done = 0; done < parts.size(); ++done) {
            EXPECT_FALSE(player.saved(Step::forest2RoomGlowingPowderCreated));
            parts.at((first + done) % parts.size())(player);
        }
        player.wait(2s);
        player.tap({771, 445});
        EXPECT_TRUE(player.holds(Item::glowing_powder)) << first;
    }
}

TEST(Chalk, DrawsNothingOnTheShutDoorAndGoesWithTheSecondRubbing) {
    constexpr Point stone{512, 390};
    Player player;
    player.resumeAt(SceneId::church_outside_clue, {Item::chalk, Item::h_key});
    player.use(Item::chalk, stone);
    EXPECT_TRUE(player.readsWrongItem());
    player.use(Item::h_key, stone);
    for (int stroke = 0; stroke < 3; ++stroke) player.use(Item::chalk, stone);
    EXPECT_TRUE(player.hasPhoto(Photo::church_outside));

    // The chalk is not handed out again, so it must have survived the first rubbing; it is gone
    // after this one.
    player.resumeAt(SceneId::mine_1_clue);
    for (int stroke = 0; stroke < 3; ++stroke) player.use(Item::chalk, stone);
    EXPECT_TRUE(player.hasPhoto(Photo::mine_1));
    EXPECT_FALSE(player.holds(Item::chalk));
}

TEST(WindmillWheels, StopAtTheirEndsAndOpenOnlyOnTheWholeNumber) {
    Player player;
    player.resumeAt(SceneId::windmill_basement_puzzle);
    const auto press = [&](int x, int y, int times) {
        for (int time = 0; time < times; ++time) player.touch({x, y});
    };
    press(429, 470, 2);
    // The two presses downwards at 0 make no sound, and of these twelve upwards only nine do,
    // since the wheel stops at 9.
    press(265, 270, 12);
    EXPECT_EQ(player.heard(Sfx::windmillBasementPuzzleButton), 9);
    press(429, 270, 4);
    press(593, 270, 1);
    press(757, 270, 3);
    // The wheels now show 8 4 1 3. One more press down makes 7 4 1 3, which opens the gate.
    press(265, 470, 1);
    EXPECT_FALSE(player.saved(Step::windmillBasementPuzzleCompleted));

    press(265, 470, 3);  // the extra presses come too late to spoil it
    player.wait(3s);
    EXPECT_EQ(player.scene(), SceneId::windmill_basement);
    EXPECT_EQ(player.heard(Sfx::unlock1), 1);
    EXPECT_EQ(player.heard(Sfx::metalGateOpening), 1);
}

}  // namespace
}  // namespace dv
