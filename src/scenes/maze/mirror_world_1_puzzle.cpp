/*
 * Runs a five by five board of lights whose state is kept in the settings, so it survives leaving
 * the scene. A press changes the settings through rules_, fades the lights to match and saves.
 * When the pattern matches the solution, the step is set, the board slides up behind the mask, and
 * a timer on the game adds the photo. Once solved, the scene has no board and only offers the
 * photo.
 */
#include "scenes/maze/maze_scenes.hpp"
#include "scenes/puzzles/toggles.hpp"
#include "scenes/stage/clue.hpp"
#include "tables/solutions.hpp"

namespace dv::maze {
namespace {

constexpr Step solved = Step::mirrorWorld1PuzzleCompleted;
constexpr int side = 5;

/// Outlives the visit, as the photo is earned however soon the player leaves.
void photographLater(Game& game) {
    game.runtime.scope.after(2200ms, [&game] {
        // Both steps are tested when the timer fires, not when it is set, because 2.2 seconds of
        // play lie between.
        if (!game.steps[solved] || game.steps[Step::mirrorWorld1PuzzleClueFound]) return;
        game.core.showCameraAnimation(Photo::mirror_world_1);
        record(game, {.sets = {Step::mirrorWorld1PuzzleClueFound}});
    });
}

/// A press toggles a light and its four neighbours; all must go dark.
class LightsBoard {
public:
    explicit LightsBoard(Stage& stage) : stage_(stage), board_(stage.content.group()) {
        board_.image("images/puzzles/mirror_world_1_light/puzzle.jpg", {512, 377});
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // The tiles are 80 apart around the middle of the board: row 2, column 2 is at
                // {512, 377}, where the board picture is.
                const Point at{352 + 80 * column, 217 + 80 * row};
                lights_.push_back(board_.image("images/puzzles/mirror_world_1_light/tile.png", at));
                // The lights go on answering while the board slides away, but only the first win counts.
                stage.hotspot(lights_.back().setHitTestable(true)).run([this, row, column] {
                    press(row, column);
                });
            }
        }
        showLights();
        addResetButton();
    }

private:
    void addResetButton() {
        Game& game = stage_.game;
        const bool wide = game.device.isWide;
        // Belongs to the view and not to the board, so it stays in place when the board slides,
        // and keepPlaced ties it to the top right corner of the screen.
        reset_ = stage_.view.image("images/hud/hud_btn_reset.png").setScale(wide ? 0.7 : 0.8);
        game.keepPlaced(stage_.scope(), reset_, [&game, wide] {
            return Point{game.screenRight - (wide ? 85 : 70), game.screenTop + 70};
        });
        stage_.hotspot(reset_).until(solved).sound(Sfx::menuButtonClick).run([this, &game] {
            // A default PuzzleStates holds the starting pattern. showLights then reads it through
            // rules_, so rules_ has to work on the settings themselves.
            game.settings.mirrorWorld1Lights = PuzzleStates{}.mirrorWorld1Lights;
            game.core.saveSettings();
            showLights();
        });
    }

    void showLights() const {
        // Any running fade is cancelled first, or it would go on changing a light that has just
        // been reset.
        for (std::size_t i = 0; i < lights_.size(); ++i) lights_[i].cancelTweens().show(rules_.isOn(i));
    }

    void toggle(int row, int column) const {
        // Neighbours beyond the edge are skipped, so a corner press changes three lights, an edge
        // press four and an inner press five.
        if (row < 0 || row >= side || column < 0 || column >= side) return;
        // Matches the order in which the constructor adds the lights: row 1, column 2 is index 7.
        const int index = row * side + column;
        lights_[index].cancelTweens().to({.alpha = rules_.flip(index) ? 1 : 0}, 200ms);
    }

    void press(int row, int column) const {
        toggle(row, column);
        for (const int step : {-1, 1}) {
            toggle(row + step, column);
            toggle(row, column + step);
        }
        stage_.sound(Sfx::selectItem);
        stage_.game.core.saveSettings();
        // Tested after the whole cross has been flipped, since a pattern halfway through could
        // match by chance.
        if (rules_.solved() && !stage_.is(solved)) slideAway();
    }

    // Sets the step before anything moves, so leaving early still counts as a win. The two slides
    // take 500ms and 1500ms, so the photo at 2200ms comes just after the board is gone.
    Script slideAway() const {
        stage_.set(solved);
        photographLater(stage_.game);
        stage_.sound(Sfx::stoneGrindIn, 0.5);
        co_await board_.to({.x = 10, .y = 10, .scale = 0.98}, 500ms);
        stage_.sound(Sfx::cliffSideSlide, 0.5);
        reset_.fadeOut(500ms);
        co_await board_.to({.y = -400}, 1500ms);
        board_.setEnabled(false);  // out of sight under the mask
    }

    Stage& stage_;
    Toggles rules_{stage_.game.settings.mirrorWorld1Lights, solutions::mirrorWorld1Lights};
    Handle board_;
    std::vector<Handle> lights_;
    Handle reset_;
};

}  // namespace

void mirrorWorld1Puzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::mirror_world_1, Music::mirror);
    stage.keepMessageOnLeaving();

    if (stage.is(solved))
        photographOnFirstVisit(stage, Photo::mirror_world_1);
    else
        stage.keep<LightsBoard>(stage);
    // Added last so that it covers the board as it slides up.
    stage.image("images/puzzles/mirror_world_1_light/mask.jpg", {512, 88});
}

}  // namespace dv::maze
