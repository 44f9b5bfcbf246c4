#pragma once

#include "lib/platform_names.hpp"
#include "tables/maze_grid.hpp"

namespace dv {

/// Walks the maze's grid. It knows no walls: a cell's scene offers only the moves that are open.
class Maze {
public:
    explicit Maze(Game& game) : game_(game) {}

    void move(MazeWay way);

    /// The scene to show when `wanted` is asked for. A move saves its cell before its scene has arrived, so
    /// after an interruption the two can disagree; the cell is right.
    SceneId reconcile(SceneId wanted);

private:
    Game& game_;
};

}  // namespace dv
