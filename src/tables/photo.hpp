#pragma once

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// The clues that the camera photographs.
DV_NAMED_ENUM(Photo,
    alchemy_room_books, vavide_garden, vavide_garden_pedistal, vavide_main_hall_2_room,
    vavide_throne_passage_room, church_inside, church_outside, cottage_inside_puzzle, dungeon_cell,
    grave_hidden_room, maze_temple_inside, mine_1, mirror_world_1, trail_1_sign);
// clang-format on

}  // namespace dv
