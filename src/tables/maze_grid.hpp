#pragma once

#include <optional>
#include <string_view>

#include "tables/puzzle_pieces.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// A kind of maze cell: the scene that draws it and the sides that can be walked through. The player always
/// looks north, so `up` is ahead. Solid hedge has no scene.
struct MazeCell {
    std::optional<SceneId> scene{};
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

inline constexpr MazeLocation mazeTempleGate{8, 4};

namespace maze_layout {

// Named by their openings; T is a junction by its stem, E a dead end by its closed end.
inline constexpr MazeCell X{.scene = SceneId::maze_x, .up = true, .down = true, .left = true, .right = true};
inline constexpr MazeCell ST{.scene = SceneId::maze_straight, .up = true, .down = true};
inline constexpr MazeCell LR{.scene = SceneId::maze_left_right, .left = true, .right = true};
inline constexpr MazeCell LU{.scene = SceneId::maze_left_up, .up = true, .left = true};
inline constexpr MazeCell LD{.scene = SceneId::maze_left_down, .down = true, .left = true};
inline constexpr MazeCell RU{.scene = SceneId::maze_right_up, .up = true, .right = true};
inline constexpr MazeCell RD{.scene = SceneId::maze_right_down, .down = true, .right = true};
inline constexpr MazeCell TU{.scene = SceneId::maze_t_up, .up = true, .left = true, .right = true};
inline constexpr MazeCell TD{.scene = SceneId::maze_t_down, .down = true, .left = true, .right = true};
inline constexpr MazeCell TL{.scene = SceneId::maze_t_left, .up = true, .down = true, .left = true};
inline constexpr MazeCell TR{.scene = SceneId::maze_t_right, .up = true, .down = true, .right = true};
inline constexpr MazeCell EU{.scene = SceneId::maze_dead_end_up, .down = true};
inline constexpr MazeCell ED{.scene = SceneId::maze_dead_end_down, .up = true};
inline constexpr MazeCell EL{.scene = SceneId::maze_dead_end_left, .right = true};
inline constexpr MazeCell ER{.scene = SceneId::maze_dead_end_right, .left = true};
inline constexpr MazeCell RUT{.scene = SceneId::maze_right_up_temple, .up = true, .right = true};
inline constexpr MazeCell TPL{.scene = SceneId::maze_temple};
inline constexpr MazeCell NO{};

// clang-format off
inline constexpr MazeCell grid[mazeSize][mazeSize] = {
    {RD,  LR,  LR,  LR,  LR,  TD,  ER,  EU,  RD,  LR,  LR,  TD,  LR,  TD,  LD},
    {RU,  LD,  RD,  LR,  LR,  X,   LR,  LU,  ST,  RD,  LD,  ST,  EU,  ST,  ST},
    {RD,  LU,  RU,  LR,  ER,  RU,  LR,  LD,  ED,  ST,  ST,  ED,  ST,  ST,  ST},
    {TR,  LR,  LR,  LR,  LR,  ER,  EU,  ST,  RD,  LU,  RU,  LD,  ST,  ST,  ST},
    {ST,  EU,  EL,  LR,  LR,  LD,  ST,  ST,  RU,  LR,  ER,  ST,  ST,  ST,  ED},
    {ST,  ST,  EU,  NO,  NO,  ST,  ST,  ST,  RD,  LR,  LR,  LU,  ST,  RU,  LD},
    {TR,  LU,  ST,  TPL, NO,  RU,  TL,  ST,  ST,  EU,  RD,  ER,  RU,  LD,  ST},
    {RU,  LR,  LU,  RUT, LR,  LR,  TL,  ST,  ST,  ST,  RU,  LR,  LR,  TL,  ST},
    {EL,  LR,  TD,  LR,  LR,  LR,  TU,  LU,  ST,  TR,  LR,  TD,  LD,  ST,  ST},
    {EL,  TD,  TU,  LR,  ER,  RD,  LR,  LR,  LU,  ST,  EU,  ST,  ED,  ST,  ST},
    {RD,  LU,  EU,  RD,  LR,  TL,  RD,  LR,  TD,  TU,  LU,  TR,  LR,  LU,  ST},
    {TR,  LR,  LU,  TR,  LD,  TR,  TL,  EL,  TU,  LR,  ER,  ST,  EU,  RD,  TL},
    {RU,  LD,  RD,  LU,  ST,  ST,  ST,  RD,  LR,  LD,  EL,  LU,  ST,  ST,  ST},
    {RD,  LU,  ED,  RD,  LU,  ST,  ST,  RU,  LD,  RU,  LR,  LR,  LU,  ST,  ED},
    {RU,  LR,  LR,  LU,  EL,  LU,  RU,  LR,  TU,  LR,  LR,  LR,  LR,  TU,  LR},
};
// clang-format on

}  // namespace maze_layout

/// `location` must be inside the maze.
constexpr const MazeCell& mazeCellAt(MazeLocation location) {
    return maze_layout::grid[location.row - 1][location.column - 1];
}

enum class MazeWay : char { up = 'U', down = 'D', left = 'L', right = 'R' };

constexpr MazeLocation stepped(MazeLocation from, MazeWay way) {
    switch (way) {
        case MazeWay::up: return {from.row - 1, from.column};
        case MazeWay::down: return {from.row + 1, from.column};
        case MazeWay::left: return {from.row, from.column - 1};
        case MazeWay::right: return {from.row, from.column + 1};
    }
    return from;
}

/// The one way from the entrance through the gate and into the temple, a `MazeWay` to a letter.
inline constexpr std::string_view mazeRoute = "LLLLLLLLUUULULLDRDDLDLLLURULUURURURRRRULLLU";

/// How the route passes through a cell.
struct MazeRouteStep {
    MazeWay arrives;
    MazeWay leaves;
};

constexpr std::optional<MazeRouteStep> mazeRouteAt(MazeLocation location) {
    MazeLocation here = mazeEntrance;
    MazeWay arrives = MazeWay::left;
    for (const char letter : mazeRoute) {
        const MazeWay leaves{letter};
        if (here == location) return MazeRouteStep{arrives, leaves};
        here = stepped(here, leaves);
        arrives = leaves;
    }
    return std::nullopt;
}

}  // namespace dv
