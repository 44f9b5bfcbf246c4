/*
 * Draws the maze's cells with one shared scene function, which finds its picture data in cellViews
 * by scene id. That table says where the sides of a cell are painted, while the grid, asked with
 * the saved mazeLocation, says which of them are open. Touching an open side moves the player
 * through game.maze, except at the two places where the maze meets other scenes. Players who have
 * seen the route get a glow and an arrow; the others get a tooltip about the exit button, once.
 */
#include <algorithm>

#include "lib/look.hpp"
#include "scenes/maze/maze_scenes.hpp"

namespace dv::maze {
namespace {

using enum MazeWay;

/// One side of a cell as it is painted. Whether it is open is for the grid to say.
struct Side {
    Area area{};     ///< empty where a touch finds nothing
    Point arrow{};   ///< of the route guide, where the route can leave this way
};

// A side left at its default has an empty area, which addSide skips. The glow is the middle part
// of an image file name, so the route may only pass cells that have one.
struct CellView {
    SceneId scene;
    Side ahead{};
    Side toLeft{};
    Side toRight{};
    Point arrowBack{};
    std::string_view glow{};
};

// The way back lies in the same strip in each cell, so a CellView holds no area for it, only an
// arrow.
constexpr Area behind{510, 670, 680, 180};

// x is the middle of the side, so wall(125) with the default width covers 0 to 250.
constexpr Area wall(int x, int width = 250) {
    return {x, 300, width, 460};
}

constexpr CellView leftRight(SceneId scene) {
    return {scene, {}, {wall(125), {100, 500}}, {wall(900), {924, 500}}, {}, "left_right"};
}

// Both addCellScenes and cellScene read this table, so a cell added here is registered and can be
// looked up without another list to update.
constexpr std::array cellViews{
    CellView{SceneId::maze_dead_end_down, {{512, 340, 600, 400}}},
    CellView{SceneId::maze_dead_end_up, {{512, 340, 600, 400}}},
    CellView{SceneId::maze_dead_end_left, {}, {wall(260, 350)}, {wall(900)}},
    CellView{SceneId::maze_dead_end_right, {}, {wall(125)}, {wall(750, 350)}},
    CellView{SceneId::maze_left_down, {}, {wall(260), {370, 480}}, {}, {512, 590}, "left_down"},
    leftRight(SceneId::maze_left_right),
    leftRight(SceneId::maze_left_right_2),
    CellView{SceneId::maze_left_up, {wall(580, 400), {522, 440}}, {wall(125), {100, 510}}, {}, {}, "left_up"},
    CellView{SceneId::maze_right_down, {}, {}, {wall(780), {660, 500}}, {512, 590}, "right_down"},
    CellView{SceneId::maze_right_up, {wall(460, 400), {522, 440}}, {}, {wall(900)}, {}, "right_up"},
    CellView{SceneId::maze_right_up_temple, {wall(460, 400)}, {}, {wall(900)}, {}, "right_up_temple_glow"},
    CellView{SceneId::maze_straight, {wall(512, 400), {522, 440}}, {}, {}, {522, 590}, "straight"},
    CellView{SceneId::maze_t_down, {}, {wall(260)}, {wall(780), {640, 500}}, {}, "t_down_right_down"},
    CellView{SceneId::maze_t_left, {wall(580, 340)}, {wall(240), {370, 480}}, {}, {}, "t_left_left_down"},
    CellView{SceneId::maze_t_right, {wall(460, 340), {522, 440}}, {}, {wall(820), {630, 510}}, {},
             "t_right_right_up"},
    CellView{SceneId::maze_t_up, {{512, 260, 250, 400}, {522, 440}}, {wall(125), {100, 510}}, {wall(900)}, {},
             "t_up_left_right"},
    CellView{SceneId::maze_x, {{512, 260, 250, 400}}, {wall(220)}, {wall(800)}},
};

/// The route takes two kinds of junction in two ways each.
std::string_view glowOf(const CellView& cell, MazeRouteStep step) {
    // Passing straight up through maze_t_right needs this glow; any other way through it falls
    // back to the table's "t_right_right_up".
    if (cell.scene == SceneId::maze_t_right && step.arrives == up && step.leaves == up)
        return "t_right_up_down";
    // Here only the way out counts: leaving up picks this glow, and leaving otherwise keeps
    // "t_up_left_right".
    if (cell.scene == SceneId::maze_t_up && step.leaves == up) return "t_up_left_up";
    return cell.glow;
}

// Draws nothing when the saved location is off the route. The arrow takes its place from the side
// by which the route leaves, so a cell needs an arrow point only for such sides.
void showRouteGuide(Stage& stage, const CellView& cell) {
    const auto step = mazeRouteAt(stage.game.settings.mazeLocation);
    if (!step) return;
    const std::string glow(glowOf(cell, *step));
    stage.image("images/objects/obj_maze_glow_" + glow + ".jpg", stage.game.center());
    if (cell.scene == SceneId::maze_right_up_temple) return;  // the temple is its own signpost

    switch (step->leaves) {
        case up: stage.image("images/objects/obj_maze_arrow_up.png", cell.ahead.arrow); break;
        case down: stage.image("images/objects/obj_maze_arrow_down.png", cell.arrowBack); break;
        case left: stage.image("images/objects/obj_maze_arrow_left.png", cell.toLeft.arrow); break;
        case right: stage.image("images/objects/obj_maze_arrow_right.png", cell.toRight.arrow); break;
    }
}

void addSide(Stage& stage, Area area, MazeWay way, bool open, Text whenClosed) {
    // A side that isn't painted gets no hotspot, whatever the grid says about it.
    if (area == Area{}) return;
    Game& game = stage.game;
    const MazeLocation here = game.settings.mazeLocation;
    const auto hideButtons = [&game] { game.hud.hideMazeExitButton(); };

    Hotspot& side = stage.hotspot(area);
    // A closed side still answers, with a message. The two ways out of the maze are tested before
    // the general move, because they change the scene instead of the location, and they hide the
    // exit button as they go.
    if (!open)
        side.say(whenClosed);
    else if (here == mazeEntrance && way == right)
        side.swapMusic(Music::vavide).run(hideButtons).slideLeft(SceneId::vavide_garden);
    else if (here == mazeTempleGate && way == up)
        side.swapMusic(Music::vavide).run(hideButtons).fade(SceneId::maze_temple);
    else
        side.run([&game, way] { game.maze.move(way); });
}

/// Tells a player who has no route to follow where the way out is.
void pointAtExitButton(Stage& stage) {
    const Handle tooltip = stage.view.group().hide();
    // The parts are placed relative to the group, so moving the group to the top centre of the
    // screen carries them along: the picture sits 274 below the top edge.
    stage.layOut([&game = stage.game, tooltip] { tooltip.setPosition({game.centerX, game.screenTop}); });
    tooltip.image("images/objects/obj_tooltip_top_right.png", {0, 274}).setAlpha(0.6);
    tooltip.text(stage.text(Text::mazeCloseButton), {0, 240}, look::goldText(26, 634));
    tooltip.image("images/buttons/btn_okay.png", {0, 370}).onPress([&stage, tooltip] {
        stage.click();
        tooltip.cancelTweens().fadeOut(500ms);
    });
    tooltip.fadeIn(500ms);
    // Set as soon as the tooltip is shown, not when it is dismissed, so leaving without pressing
    // the button doesn't bring it back.
    stage.set(Step::mazeTooltipShown);
}

void cellScene(Stage& stage) {
    Game& game = stage.game;
    // The result is used without a check, which holds because this function is registered only for
    // scenes taken from cellViews.
    const CellView& cell = *std::ranges::find(cellViews, stage.id(), &CellView::scene);
    // The picture follows the scene id but the openings follow mazeLocation, so both must describe
    // the same cell.
    const MazeCell& open = mazeCellAt(game.settings.mazeLocation);
    const bool guided = stage.is(Step::windmillFloor2MazeViewed);

    stage.location(Music::puzzle);
    // This scene has no picture of its own name to show; it borrows that of maze_left_right.
    if (cell.scene == SceneId::maze_left_right_2) stage.background("images/scenes/scene_maze_left_right.jpg");
    if (guided) showRouteGuide(stage, cell);

    addSide(stage, cell.ahead.area, up, open.up, Text::mazeDeadEnd);
    addSide(stage, cell.toLeft.area, left, open.left, Text::mazeDeadEnd);
    addSide(stage, cell.toRight.area, right, open.right, Text::mazeDeadEnd);
    // In this cell a closed way back is the dead end itself; in the others it is merely blocked.
    const bool endsBehind = cell.scene == SceneId::maze_dead_end_down;
    addSide(stage, behind, down, open.down, endsBehind ? Text::mazeDeadEnd : Text::mazeBlocked);

    if (cell.scene == SceneId::maze_left_right && !guided && !stage.is(Step::mazeTooltipShown))
        stage.onArrival([&stage] { pointAtExitButton(stage); });
    stage.onArrival([&game] { game.hud.showMazeExitButton(); });
}

}  // namespace

void addCellScenes(Game& game) {
    for (const CellView& cell : cellViews) addScenes(game, {{cell.scene, cellScene}});
}

}  // namespace dv::maze
