/*
 * Checks scripts, tweens and the clock's idle time by advancing a headless clock in chosen steps.
 * Two small coroutines serve the script tests: one waits and then fades an object, the other
 * awaits any task, and both end in an action, so chains can be nested and their end observed. The
 * later tests work out tween values by hand from the time elapsed at the last step of a grid, and
 * check how long the loop may sleep.
 */
#include <stdexcept>

#include "platform/platform_fixture.hpp"

namespace platform {
namespace {

using Timing = PlatformTest;

/// `token` shows whether the script's frame still exists.
Script fadeThenAct(Scope& scope, Handle object, Action act, std::shared_ptr<int> /*token*/ = {}) {
    co_await scope.wait(100ms);
    co_await object.fadeOut(200ms);
    act();
}

Script awaitThenAct(Task first, Action act) {
    co_await first;
    act();
}

TEST_F(Timing, ChainsKeepTheirTimesHoweverTheClockIsAdvanced) {
    for (const Millis step : {1ms, 17ms, 5000ms}) {
        const Millis start = runtime.clock.now();
        Millis end{};
        // The wait and the fade make 100 + 200 = 300 ms. The action must see that time on the
        // clock even when one 5000 ms step passes over it, or when 17 ms steps do not meet it.
        awaitThenAct(fadeThenAct(runtime.scope, root.group(), [] {}), [&] { end = runtime.clock.now(); });
        while (runtime.clock.now() < start + 400ms) headless.advance(step);
        EXPECT_EQ(end - start, 300ms);
    }
}

TEST_F(Timing, AScriptIsDroppedAndFreedWithWhatItWaitsFor) {
    // The script waits on its scope until 100 ms and on the fade until 300 ms, so 50 ms ends it in
    // the first and 150 ms in the second.
    const std::vector<std::pair<Millis, std::function<void(Scope&, Handle, Task)>>> endings{
        {50ms, [](Scope& scope, Handle, Task) { scope.clear(); }},
        {50ms, [](Scope&, Handle object, Task) { object.remove(); }},
        {150ms, [](Scope&, Handle object, Task) { object.remove(); }},
        {150ms, [](Scope&, Handle object, Task) { object.cancelTweens(); }},
        {150ms, [](Scope&, Handle, Task script) { script.cancel(); }},
    };
    for (const auto& [time, end] : endings) {
        Scope scope(runtime.clock);
        // Ties the scope to the object, so that removing the object at 50 ms also ends a script
        // that is waiting on the scope alone.
        const Handle object = root.group().setScope(scope);
        const auto token = std::make_shared<int>();
        const Task script = fadeThenAct(scope, object, note("inner"), token);
        const Task outer = awaitThenAct(script, note("outer"));
        headless.advance(time);
        end(scope, object, script);
        headless.advance(1s);
        EXPECT_THAT(log, IsEmpty());
        EXPECT_FALSE(outer.running());
        // Only the local token is left, so the script's frame is gone even though `script` still
        // holds its task.
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(Timing, AnErrorInAScriptReachesTheLoop) {
    const Action fail = [] { throw std::runtime_error("broken"); };
    // An empty task does not suspend the script, so the error leaves the call itself. Below, the
    // action runs at 300 ms and the error comes out of advance().
    EXPECT_THROW(awaitThenAct({}, fail), std::runtime_error);

    const Task script = fadeThenAct(runtime.scope, root.group(), fail);
    EXPECT_THROW(headless.advance(1s), std::runtime_error);
    EXPECT_FALSE(script.running());
}

TEST_F(Timing, TweensLandExactlyWithEveryEasing) {
    // Relies on inOutBack being the last value of the enum; an easing added after it would not be
    // tested.
    for (int ease = 0; ease <= static_cast<int>(Ease::inOutBack); ++ease) {
        const Handle object = root.group().set({.rotation = 0.1, .alpha = 0.3});
        object.to({.rotation = 90, .alpha = 1}, 333ms, Ease{ease});
        headless.advance(332ms);
        EXPECT_NEAR(object.rotation(), 90, 1.5) << ease;
        headless.advance(1ms);
        EXPECT_EQ(object.rotation(), 90) << ease;
        EXPECT_EQ(object.alpha(), 1) << ease;
    }
}

TEST_F(Timing, ADelayedTweenLetsTheLoopSleepAndStartsFromWhereTheObjectThenIs) {
    const Handle object = root.group();
    object.to({.x = 200}, 100ms, Ease::linear, 500ms);
    EXPECT_EQ(runtime.clock.idleTime(), 500ms);
    // Moved during the delay, the object sets out from 100, so halfway through it is at 100 + (200
    // - 100) / 2 = 150. Starting from 0 would give 100.
    object.setX(100);
    headless.advance(550ms);
    EXPECT_EQ(object.x(), 150);
    EXPECT_EQ(runtime.clock.idleTime(), 0ms);
    headless.advance(50ms);
    EXPECT_EQ(runtime.clock.idleTime(), std::nullopt);
}

TEST_F(Timing, AmbientTweensStepTogetherOnTheGridAndLandExactlyAtTheirEnds) {
    static_assert(Clock::ambientStep == 90ms, "the times below are of a 90 ms grid");
    // Stops 40 ms after a step, so that the tweens set out off the grid. Times given to `at` count
    // from that step.
    headless.advance(runtime.clock.untilAmbientStep() + Clock::ambientStep + 40ms);
    const Millis grid = runtime.clock.now() - 40ms;
    const Handle water = root.group().setAlpha(0);
    const Handle clouds = root.group();
    Millis chainEnd{};
    awaitThenAct(water.to({.alpha = 1}, 450ms, Ease::linear, {}, Pace::ambient), [&] {
        water.to({.alpha = 0}, 450ms, Ease::linear, {}, Pace::ambient).then([&] {
            chainEnd = runtime.clock.now();
        });
    });
    clouds.to({.x = 1000}, 1000ms, Ease::linear, 30ms, Pace::ambient);
    const auto at = [&](Millis time) { headless.advance(grid + time - runtime.clock.now()); };

    // Nothing changes until the next step, and the loop may sleep until then, or until a tween sets out.
    EXPECT_EQ(runtime.clock.idleTime(), 30ms);
    at(70ms);
    EXPECT_EQ(runtime.clock.idleTime(), 20ms);
    at(89ms);
    EXPECT_EQ(water.alpha(), 0);
    EXPECT_EQ(clouds.x(), 0);
    at(90ms);
    EXPECT_DOUBLE_EQ(water.alpha(), 50.0 / 450);
    // The clouds set out at 40 + 30 = 70 ms, so at the 90 ms step they are 20 ms into 1000 ms.
    EXPECT_NEAR(clouds.x(), 20, 1e-9);
    EXPECT_EQ(runtime.clock.idleTime(), 90ms);

    // The fade lands at its end, between two steps, and the next one sets out from there.
    at(489ms);
    EXPECT_DOUBLE_EQ(water.alpha(), 410.0 / 450);
    at(490ms);
    EXPECT_EQ(water.alpha(), 1);
    at(899ms);
    // The last step was at 810 ms, 320 ms after the second fade set out at 490 ms and 740 ms after
    // the clouds did.
    EXPECT_DOUBLE_EQ(water.alpha(), 1 - 320.0 / 450);
    EXPECT_NEAR(clouds.x(), 740, 1e-9);
    at(3s);
    EXPECT_EQ(chainEnd - grid, 940ms);
    EXPECT_EQ(water.alpha(), 0);
    EXPECT_EQ(clouds.x(), 1000);
    EXPECT_EQ(runtime.clock.idleTime(), std::nullopt);

    // Motion at the display's pace keeps the loop awake.
    clouds.to({.x = 0}, 1000ms, Ease::linear, {}, Pace::ambient);
    clouds.to({.y = 10}, 100ms);
    EXPECT_EQ(runtime.clock.idleTime(), 0ms);
}

TEST_F(Timing, TurningSceneryStepsOnItsOwnGridAndOnlyWhatThePlayerAwaitsHurriesTheFrames) {
    static_assert(Clock::turningStep == 33ms, "the times below are of a 33 ms grid");
    // Moves on to the next multiple of 33 ms; the outer remainder makes that 0 when the clock is
    // already on one. From 40 ms it advances 26 ms, to 66 ms.
    headless.advance((Clock::turningStep - runtime.clock.now() % Clock::turningStep) % Clock::turningStep);
    const Millis start = runtime.clock.now();
    const Handle wheel = root.group();
    wheel.to({.rotation = 360}, 10s, Ease::linear, {}, Pace::scenery);

    // It shows where it was at the last step, 1221 ms in, and the loop may sleep until the next one.
    headless.advance(1234ms);
    EXPECT_DOUBLE_EQ(wheel.rotation(), 360 * 1221 / 10000.0);
    EXPECT_EQ(runtime.clock.idleTime(), 20ms);
    EXPECT_FALSE(runtime.clock.hurried());
    headless.advance(19ms);
    EXPECT_DOUBLE_EQ(wheel.rotation(), 360 * 1221 / 10000.0);
    headless.advance(1ms);
    EXPECT_DOUBLE_EQ(wheel.rotation(), 360 * 1254 / 10000.0);

    const Handle door = root.group();
    // Takes the default pace, unlike the wheel, so the frames hurry until it ends.
    door.to({.x = 10}, 100ms);
    EXPECT_TRUE(runtime.clock.hurried());
    EXPECT_EQ(runtime.clock.idleTime(), 0ms);
    headless.advance(100ms);
    EXPECT_FALSE(runtime.clock.hurried());

    // It lands on its end, between two steps.
    headless.advance(start + 10s - runtime.clock.now() - 1ms);
    // 9999 ms is itself a step, 303 * 33, so the wheel shows exactly that time.
    EXPECT_DOUBLE_EQ(wheel.rotation(), 360 * 9999 / 10000.0);
    headless.advance(1ms);
    EXPECT_EQ(wheel.rotation(), 360);
    EXPECT_EQ(runtime.clock.idleTime(), std::nullopt);
}

}  // namespace
}  // namespace platform
