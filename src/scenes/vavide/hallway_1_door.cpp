/*
 * Runs the panel puzzle on the hallway door. Each touch flips one panel and saves it, so a
 * half-finished pattern is still there on the next visit.
 */
#include <fmt/core.h>

#include "scenes/puzzles/toggles.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

void addPanel(Stage& stage, Toggles panels, std::size_t index) {
    // The index counts from 0 and the files from 1: index 2 loads 3.jpg at y 346, with its hotspot
    // at y 335.
    const Handle picture =
        stage.image(fmt::format("images/puzzles/vavide_hallway_1/{}.jpg", index + 1), {479, 166 + 90 * index})
            .show(panels.isOn(index));
    stage.hotspot({475, 155 + 90 * index, 120, 78}).sound(Sfx::hallwayDoorToggle).run([=, &stage] {
        // Cancelling the running fade lets a quick second touch turn it round.
        picture.cancelTweens().to({.alpha = panels.flip(index) ? 1 : 0}, 150ms);
        stage.game.core.saveSettings();
        if (panels.solved()) stage.solve({.sets = {Step::hallway1DoorOpen}, .solves = Photo::mine_1});
    });
}

}  // namespace

void hallway1Door(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_hallway_1, Music::vavide);

    const Handle board = stage.content.group();
    if (stage.game.device.isWide) board.setScale(0.9).setPosition({51, 38});
    // Everything made in here belongs to the board and so follows its scale on wide screens.
    stage.layIn(board, [&stage] {
        stage.image("images/puzzles/vavide_hallway_1/back.png", stage.game.center());
        const Toggles panels(stage.game.settings.vavideHallway1Door, solutions::vavideHallway1Door);
        for (std::size_t i = 0; i < solutions::vavideHallway1Door.size(); ++i) addPanel(stage, panels, i);
    });
}

}  // namespace dv::vavide
