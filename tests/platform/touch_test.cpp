/*
 * Sends made-up touches to a scene of overlapping objects and checks, mostly through a shared log,
 * which of them hears each one. The tests cover who receives a touch, and when capture, cancelling
 * or removal cuts that short.
 */
#include "platform/platform_fixture.hpp"

namespace platform {
namespace {

using Touches = PlatformTest;

constexpr Area square{100, 100, 100, 100};

TEST_F(Touches, GoToTheTopmostObjectThatCanTakeThem) {
    root.rect(square).onPress(note("below"));
    const Handle group = root.group();
    const Handle above = group.rect(square);
    above.onPress(note("above"));
    const auto receiver = [&] {
        headless.tap(square.center);
        return takeLog();
    };

    EXPECT_THAT(receiver(), ElementsAre("above"));
    group.hide();
    EXPECT_THAT(receiver(), ElementsAre("below"));
    // The group is still hidden here, so this flag alone brings touches back to an object that
    // isn't shown.
    above.setHitTestable(true);
    EXPECT_THAT(receiver(), ElementsAre("above"));
    group.setEnabled(false);
    EXPECT_THAT(receiver(), ElementsAre("below"));
    // Enabling would give the taps back to "above", but the clip lies near the origin, far from
    // the square's centre.
    group.setEnabled(true).setClip({0, 0, 10, 10});
    EXPECT_THAT(receiver(), ElementsAre("below"));
}

TEST_F(Touches, FollowTransformsAndOutlines) {
    const Handle group = root.group({500, 300}).setRotation(90).setScale(2);
    // The outline is centred on its position, so after the turn and doubling its corners lie at
    // (540, 360), (540, 440) and (460, 360). The second tap would hit only if the group's turn and
    // scale were ignored.
    group.polygon({50, 0}, {{0, 0}, {40, 0}, {0, 40}}).onPress(note("hit"));
    headless.tap({470, 430});  // in its box, beyond the slanting edge
    headless.tap({535, 305});
    EXPECT_THAT(log, IsEmpty());
    headless.tap({530, 370});
    EXPECT_THAT(log, ElementsAre("hit"));
}

TEST_F(Touches, ACaptorGetsTheRestOfItsTouchAndNoMore) {
    const Handle knob = root.rect(square);
    Point last;
    knob.onTouch([&](const Touch& touch) {
        if (touch.began()) knob.captureTouch();
        last = touch.at;
        return true;
    });
    headless.drag(square.center, {800, 600});
    // Begins outside the square, so the knob would hear it only if the capture had outlived the
    // first touch.
    headless.drag({700, 700}, {900, 700});
    EXPECT_EQ(last, Point(800, 600));
}

TEST_F(Touches, OnlyATouchThatStaysPutIsATap) {
    root.rect(square).onTap(note("tap"));
    headless.drag({70, 100}, {130, 100});
    headless.press(square.center);
    headless.cancelTouch(square.center);
    EXPECT_THAT(log, IsEmpty());
    headless.drag({100, 100}, {104, 102});
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Touches, AListenerMayRemoveWhatLiesUnderTheFinger) {
    const Handle group = root.group();
    group.rect(square).onPress(note("removed"));
    group.rect(square).onTouch([&](const Touch&) {
        group.remove();
        return false;
    });
    headless.tap(square.center);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(group);
}

}  // namespace
}  // namespace platform
