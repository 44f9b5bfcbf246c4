/*
 * Checks that slow background motion (water, clouds, glows) changes on the time grid set by
 * Clock::ambientStep. The tests advance the game's clock a millisecond at a time, compare what is
 * shown with what was shown before, and collect the times of changes that miss the grid. Lower
 * bounds on the number of changes keep a picture that stands still from passing.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "support/player.hpp"

namespace dv {
namespace {

using platform::Clock;
using testing::DoubleEq;
using testing::ElementsAre;

/// How opaque each of the four water pictures is on the screen: 0 when it is not shown at all.
std::array<double, 4> water(const Player& player, const std::string& stem) {
    std::array<double, 4> alphas{};
    // The pictures are numbered from 1, hence the increment before use.
    for (int n = 0; double& alpha : alphas) {
        const Handle frame = player.platform().findImage(stem + std::to_string(++n) + ".jpg");
        alpha = frame ? frame.alpha() : 0;
    }
    return alphas;
}

Millis now(const Player& player) {
    return player.game().runtime.clock.now();
}

TEST(Ambience, TheWaterCrossFadesInStepsOfTheSharedGrid) {
    static_assert(Clock::ambientStep == 90ms, "the opacities below are of a 90 ms grid");
    const std::string stem = "images/objects/obj_dock_water_";
    Player player;
    player.resumeAt(SceneId::dock);

    // A loop has begun once the first picture rises from nothing; it did so one step before.
    const auto waitWhile = [&](auto first) {
        for (Millis waited{}; first(water(player, stem)[0]) && waited < 3s; waited += 1ms) player.wait(1ms);
    };
    // The scene may start in the middle of a fade. Waiting for zero first and then for the rise
    // catches a true beginning; each wait gives up after 3 s.
    waitWhile([](double alpha) { return alpha != 0; });
    waitWhile([](double alpha) { return alpha == 0; });
    const Millis start = now(player) - Clock::ambientStep;
    EXPECT_EQ(start % Clock::ambientStep, 0ms);

    struct Shown {
        Millis time;
        std::array<double, 4> alphas;
    };
    // Opacity moves by 0.2 per 90 ms step and holds in between, so 449 ms still shows the 0.8 of
    // 360 ms, and 1125 ms shows the state of 1080 ms. At 2340 ms the first row returns, as the
    // loop lasts 2250 ms.
    const std::array<Shown, 8> loop{{
        {90ms, {0.2, 0, 0, 0}},
        {449ms, {0.8, 0, 0, 0}},
        {450ms, {1, 0, 0, 0}},
        {1125ms, {1, 1, 0.4, 0}},
        {1800ms, {0, 0, 0, 1}},
        {1980ms, {0, 0, 0, 0.6}},
        {2250ms, {0, 0, 0, 0}},
        {2340ms, {0.2, 0, 0, 0}},
    }};
    for (const auto& [time, alphas] : loop) {
        // Waits for the remaining difference, so the rows must be in ascending order of time.
        player.wait(start + time - now(player));
        EXPECT_THAT(water(player, stem), ElementsAre(DoubleEq(alphas[0]), DoubleEq(alphas[1]),
                                                     DoubleEq(alphas[2]), DoubleEq(alphas[3])))
            << time.count() << " ms into the loop";
    }
}

TEST(Ambience, WaterAndCloudsChangeOnlyTogetherOnTheGridAndTheLoopSleepsBetween) {
    const std::string stem = "images/objects/obj_bridge_trail_water_";
    const std::string clouds = "images/objects_core/obj_clouds_blue.jpg";
    Player player;
    player.resumeAt(SceneId::bridge_trail);
    player.wait(5s);  // the birds have flown by now

    const auto look = [&] { return std::pair{water(player, stem), player.platform().findImage(clouds).x()}; };
    const Millis start = now(player);
    const double startX = look().second;
    std::vector<Millis> offGrid;
    int waterSteps = 0, cloudSteps = 0;
    for (auto before = look(); now(player) < start + 3s; player.wait(1ms)) {
        const auto after = look();
        if (after == before) continue;
        waterSteps += after.first != before.first;
        cloudSteps += after.second != before.second;
        if (now(player) % Clock::ambientStep != 0ms) offGrid.push_back(now(player));
        before = after;
        // Reached just after a change: there must be time to sleep before the next one is due.
        EXPECT_NE(player.game().runtime.clock.idleTime(), 0ms);
    }
    EXPECT_THAT(offGrid, testing::IsEmpty());
    EXPECT_GT(waterSteps, 25);
    EXPECT_GT(cloudSteps, 25);

    // The strip drifts 1024 units in 200 s, measured from the steps on either side.
    const double drift = look().second - startX;
    // Rounds down to the grid. Times of 5000 and 8000 ms count as 4950 and 7920, which makes a
    // drift of 1024 * 2970 / 200000, about 15.2 units.
    const auto lastStep = [](Millis time) { return time - time % Clock::ambientStep; };
    EXPECT_NEAR(drift, 1024 * double((lastStep(now(player)) - lastStep(start)).count()) / 200'000, 1e-9);
}

TEST(Ambience, AGlowWandersOnTheGridToo) {
    Player player;
    player.resumeAt(SceneId::mirror_world_1);
    const Handle glow = player.platform().findImage("images/objects/obj_mirror_world_1_glow.jpg");
    std::vector<Millis> offGrid;
    int steps = 0;
    // The limit is a reading of the clock, not a span from the start of the loop.
    for (double before = glow.alpha(); now(player) < 8s; player.wait(1ms)) {
        if (glow.alpha() == before) continue;
        ++steps;
        if (now(player) % Clock::ambientStep != 0ms) offGrid.push_back(now(player));
        before = glow.alpha();
    }
    EXPECT_THAT(offGrid, testing::IsEmpty());
    EXPECT_GT(steps, 20);
}

TEST(Ambience, TheMapMarkerGlowsOnTheGridAndLandsOnTime) {
    Player player;
    player.resumeAt(SceneId::bridge_trail);
    player.game().core.cutToScene(SceneId::ui_map);
    player.settle();
    const Handle glow = player.platform().findImage("images/map/glow.png");
    ASSERT_TRUE(glow);
    const Millis start = now(player);
    std::vector<Millis> offGrid;
    int steps = 0;
    for (double before = glow.alpha(); now(player) < start + 4s; player.wait(1ms)) {
        if (glow.alpha() == before) continue;
        ++steps;
        if (now(player) % Clock::ambientStep != 0ms) offGrid.push_back(now(player));
        before = glow.alpha();
    }
    // Each second it is wholly in or out, and in between it steps with the scenery.
    EXPECT_LE(offGrid.size(), 4U);
    // Four seconds hold about 44 grid steps, plus the few landings off the grid.
    EXPECT_GT(steps, 30);
    EXPECT_LT(steps, 60);
}

}  // namespace
}  // namespace dv
