#pragma once

#include "scenes/stage/stage.hpp"

/// The maze, its temple, and the world behind the mirror.
namespace dv::maze {

void registerScenes(Game& game);

/// All seventeen of them.
void addCellScenes(Game& game);

void temple(Stage& stage);
void templeDoor(Stage& stage);
void templePot(Stage& stage);
void templeInside(Stage& stage);
void templeInsidePuzzle(Stage& stage);

void mirrorWorld1(Stage& stage);
void mirrorWorld1Puzzle(Stage& stage);
void mirrorWorld2(Stage& stage);
void mirrorWorld2Device(Stage& stage);

}  // namespace dv::maze
