/*
 * Plays the game by its own hints. A hint is chosen from the game's flags with the postponed ones
 * laid over them, errandFor turns it into a scene and a deed, goTo walks there one way at a time,
 * and the deed touches the picture through onScreen. Between moves getReady waits for the HUD and
 * closes pop-ups. What goes wrong is thrown, and followHint puts the hint's name in front of it.
 */
#include "playthrough/walker.hpp"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/node.hpp"
#include "playthrough/walkthrough.hpp"
#include "playthrough/ways.hpp"
#include "tables/hint_chain.hpp"
#include "tables/map_cells.hpp"

namespace dv {

Handle Walker::find(Text label) const {
    const Handle plain = player.platform().findText(player.game().core.getLangText(label));
    return plain ? plain : player.platform().findText(player.game().core.getLangTextUpper(label));
}

void Walker::press(Text label) const {
    // Looks once a second: after 21 waits, the 22nd look that fails throws.
    for (int waits = 0; !shows(label); ++waits) {
        if (waits > 20)
            throw std::runtime_error(fmt::format("{} never shows in {}, among: {}", nameOf(label),
                                                 nameOf(*player.scene()),
                                                 fmt::join(player.platform().shownTexts(), " | ")));
        player.wait(1s);
    }
    player.wait(1s);  // it may still be moving into place
    // Found afresh, since bounds read before the wait could be out of date.
    player.tap(find(label).bounds().center);
}

void Walker::sitDown() const {
    player.launch();
    startPlaying();
}

void Walker::startPlaying() const {
    player.wait(10s);
    press(settings().gameInProgress() ? Text::btnContinue : Text::btnStart);
    if (shows(Text::btnNoThanks)) press(Text::btnNoThanks);
    if (player.scene() == SceneId::ui_story_intro) {
        press(Text::btnContinue);
        player.wait(5s);
    }
}

Steps Walker::planned() const {
    Steps steps = player.game().steps;
    // Set only in this copy, so the game's own flags stay as they are.
    for (const Step flag : postponed) steps[flag] = true;
    return steps;
}

HintKey Walker::hint() const {
    return nextHint(planned());
}

std::optional<Step> Walker::hintedStep() const {
    return nextStep(planned());
}

void Walker::followHint() const {
    const HintKey key = hint();
    // Taken before the walk, because for an errand whose deed is only to look, arriving must count
    // as progress. These are the game's real flags, without the postponed ones.
    const Steps before = player.game().steps;
    try {
        const Errand& errand = errandFor(key);
        goTo(errand.scene);
        errand.deed(*this);
        player.wait(3s);
        getReady();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", nameOf(key), error.what()));
    }
    if (player.game().steps == before && player.scene() != SceneId::mirror_world_2_device)
        throw std::runtime_error(fmt::format("{} changed nothing", nameOf(key)));
}

void Walker::followHints(const std::function<void()>& afterEach) const {
    for (int errands = 0; player.scene() != SceneId::mirror_world_2_device; ++errands) {
        if (errands > 400) throw std::runtime_error(fmt::format("Going in circles at {}", nameOf(hint())));
        followHint();
        afterEach();
    }
}

void Walker::getReady() const {
    for (int waits = 0; waits < 30; ++waits) {
        player.settle();
        const auto popUp = parse<SceneId>(player.game().runtime.scenes.overlayName());
        // Closing a pop-up does not end the loop: the next round settles again and finds any that
        // follows.
        if (popUp)
            press(popUp == SceneId::overlays_rate_app ? Text::btnNoThanks : Text::btnOkay);
        else if (player.game().groupHUDVisible || player.scene() == SceneId::mirror_world_2_device)
            return;
    }
    throw std::runtime_error("The HUD does not come back");
}

void Walker::goTo(SceneId target) const {
    for (int moves = 0;; ++moves) {
        getReady();
        const SceneId here = player.scene().value();
        if (here == target) return;
        if (moves > 80) throw std::runtime_error(fmt::format("Stuck in {}", nameOf(here)));
        if (mapKeyOf(here) == MapKey::maze) {
            crossMaze(target == SceneId::maze_temple);
            continue;
        }

        // Asked again after each move, from the scene really reached and the flags as they now
        // stand.
        const Way way = firstWay(here, target, player.game().steps);
        if (!way.at)
            player.goBack();
        else if (way.item)
            use(*way.item, *way.at);
        else
            tap(*way.at);
        player.wait(way.takes);
    }
}

void Walker::crossMaze(bool toTemple) const {
    while (const auto step = toTemple ? mazeRouteAt(settings().mazeLocation) : std::nullopt) {
        const MazeLocation from = settings().mazeLocation;
        switch (step->leaves) {
            case MazeWay::up: tap({512, 300}); break;
            case MazeWay::down: tap({510, 600}); break;
            case MazeWay::left: tap({200, 300}); break;
            case MazeWay::right: tap({880, 300}); break;
        }
        getReady();
        // The step has either led out of the maze or done nothing, so goTo takes stock again.
        if (settings().mazeLocation == from) return;
    }
    // Reached at once when the temple is not the goal, and also when the route has no step from
    // here.
    player.tap(player.game().hud.btnExitMaze.bounds().center);
}

Point Walker::onScreen(Point inScene) const {
    const platform::SceneManager& scenes = player.game().runtime.scenes;
    const auto content = scenes.viewOf(scenes.currentName()).node()->children.front();
    return content->toParent()(inScene);
}

void Walker::tap(Point at) const {
    const Game& game = player.game();
    // An item still selected is put away at the satchel first, so that the touch is not made with
    // it.
    if (game.currentSelectedItem) player.tap(game.hud.satchel.satchelOpen.bounds().center);
    player.tap(onScreen(at));
}

void Walker::use(Item item, Point at) const {
    player.use(item, onScreen(at));
}

void Walker::turnDial(Point center, double radius, double current, double target) const {
    // Only the difference counts: from 30 to 120 degrees is a quarter turn, so the drag runs from
    // (radius, 0) to (0, radius) about the center.
    const double angle = (target - current) * std::numbers::pi / 180;
    drag(center + Point{radius, 0}, center + Point{std::cos(angle), std::sin(angle)} * radius);
}

}  // namespace dv
