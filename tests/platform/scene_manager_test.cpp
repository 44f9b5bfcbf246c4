/*
 * Drives scene changes by advancing a headless clock and checks the order in which scenes report
 * what happens to them. The scenes write into one shared log, each entry led by the visit's name,
 * so a missing or misplaced call shows as a wrong sequence. The fixture enters "a" and then
 * empties the log, so expectations hold only what the test itself causes.
 */
#include "platform/platform_fixture.hpp"

namespace platform {
namespace {

class LoggingScene : public Scene {
public:
    LoggingScene(Visit& visit, std::vector<std::string>& log) : visit_(visit), log_(log) {}

    void create() override {
        visit_.view.rect({512, 384, 400, 400}).onPress([this] { write("pressed"); });
        visit_.view.text(visit_.name, {512, 384}, {});
        visit_.scope.after(10s, [this] { write("timer"); });
    }
    void show(Phase phase) override { write(phase == Phase::will ? "entering" : "entered"); }
    void hide(Phase phase) override { write(phase == Phase::will ? "leaving" : "left"); }

private:
    void write(const std::string& what) { log_.push_back(visit_.name + ' ' + what); }

    Visit& visit_;
    std::vector<std::string>& log_;
};

class Scenes : public PlatformTest {
protected:
    Scenes() {
        for (const char* name : {"a", "b", "c"})
            scenes.add(name, [this](Visit& visit) { return std::make_unique<LoggingScene>(visit, log); });
        scenes.gotoScene("a");
        log.clear();
    }

    SceneManager& scenes = runtime.scenes;
};

TEST_F(Scenes, ASlideTakesNoTouchesAndEndsTheOldVisit) {
    scenes.gotoScene("b", {Effect::slideLeft, 1000ms});
    headless.advance(999ms);
    headless.tap({512, 384});
    EXPECT_THAT(takeLog(), ElementsAre("a leaving", "b entering"));
    // This runs past the 10 s timers of both scenes. Only "b timer" appears, because the timer of
    // "a" ended with its visit.
    headless.advance(20s);
    EXPECT_THAT(log, ElementsAre("a left", "b entered", "b timer"));
    EXPECT_EQ(scenes.previousName(), "a");
}

TEST_F(Scenes, ATransitionCutShortEndsInOneLiveScene) {
    scenes.gotoScene("b", {Effect::slideUp, 1000ms});
    headless.advance(500ms);
    log.clear();
    // The new change first completes the running one: "a left" comes before "b leaving", and "b"
    // is told to leave without ever having logged "entered".
    scenes.gotoScene("c", {Effect::fade, 100ms});
    headless.advance(1s);
    headless.tap({512, 384});
    EXPECT_THAT(log, ElementsAre("a left", "b leaving", "c entering", "b left", "c entered", "c pressed"));
    EXPECT_THAT(headless.shownTexts(), ElementsAre("c"));
}

TEST_F(Scenes, ASceneMayReenterItselfFromItsOwnListener) {
    const Handle first = scenes.viewOf("a");
    first.rect({50, 50, 20, 20}).onPress([this] { scenes.gotoScene("a"); });
    headless.tap({50, 50});
    headless.advance(1ms);
    // Entering "a" again makes a new visit, so a handle into the first one turns false although
    // the name is the same.
    EXPECT_FALSE(first);
    EXPECT_THAT(headless.shownTexts(), ElementsAre("a"));
}

TEST_F(Scenes, AnOverlayIsModalAndClosesWithItsScene) {
    scenes.viewOf("a").rect({50, 50, 20, 20}).onPress(note("beneath"));
    scenes.showOverlay("b", 200ms);
    // This spot is outside the overlay's own rect but over the listener beneath, which must stay
    // silent both during the fade and after it.
    headless.tap({50, 50});
    headless.advance(200ms);
    headless.tap({50, 50});
    headless.tap({512, 384});
    EXPECT_THAT(takeLog(), ElementsAre("b entering", "b entered", "b pressed"));

    scenes.hideOverlay(200ms);
    headless.advance(200ms);
    headless.tap({50, 50});
    EXPECT_THAT(takeLog(), ElementsAre("b leaving", "b left", "beneath"));

    scenes.showOverlay("b", 200ms);
    scenes.gotoScene("c");
    headless.advance(1s);
    EXPECT_EQ(scenes.overlayName(), "");
    EXPECT_THAT(headless.shownTexts(), ElementsAre("c"));
}

}  // namespace
}  // namespace platform
