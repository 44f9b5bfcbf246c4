/*
 * Moves the player from cell to cell and picks the scene and transition that go with the step. The
 * cell in the settings is the authority, and reconcile() derives the scene from it.
 */
#include "lib/maze.hpp"

#include "lib/game.hpp"
#include "tables/map_cells.hpp"

namespace dv {
namespace {

bool isCellScene(SceneId scene) {
    return mapKeyOf(scene) == MapKey::maze;
}

std::optional<SceneId> cellSceneAt(MazeLocation location) {
    if (!isInsideMaze(location)) return std::nullopt;
    const auto scene = mazeCellAt(location).scene;
    return scene && isCellScene(*scene) ? scene : std::nullopt;
}

}  // namespace

void Maze::move(MazeWay way) {
    if (game_.runtime.random.between(1, 2) == 1) game_.core.playGravelFootstep();

    Settings& settings = game_.settings;
    const MazeLocation next = stepped(settings.mazeLocation, way);
    auto scene = cellSceneAt(next);
    // A step off the grid, or to a cell without a maze scene, ends here with nothing saved.
    if (!scene) return;
    settings.mazeLocation = next;
    game_.core.saveSettings();

    if (way == MazeWay::up || way == MazeWay::down) return game_.core.fadeToScene(*scene);
    // Neighbouring cells can share this scene. Its twin is used when it is already showing, and
    // from the twin the way leads back, so the two alternate.
    if (scene == SceneId::maze_left_right && settings.currentScene == scene)
        scene = SceneId::maze_left_right_2;
    if (way == MazeWay::left)
        game_.core.slideRightToScene(*scene);
    else
        game_.core.slideLeftToScene(*scene);
}

SceneId Maze::reconcile(SceneId wanted) {
    if (!isCellScene(wanted)) return wanted;
    MazeLocation& location = game_.settings.mazeLocation;
    if (!cellSceneAt(location)) location = mazeEntrance;
    // value() would throw if mazeEntrance had no maze scene, so the entrance must keep one.
    const SceneId scene = cellSceneAt(location).value();
    return scene == SceneId::maze_left_right && wanted == SceneId::maze_left_right_2 ? wanted : scene;
}

}  // namespace dv
