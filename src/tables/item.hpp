#pragma once

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// Everything the satchel can hold.
DV_NAMED_ENUM(Item,
    amulet, arrows, bellows, blue_ball, bow, brass_key, breathing_apparatus, chalk, charcoal, clue_bell_piece,
    clue_grave_stone_parchment, clue_horseshoe_puzzle_parchment, clue_knight_puzzle_parchment,
    clue_throne_passage_room, clue_throne_room, crank, firewood, flint, flower, gear, glass_piece_1,
    glass_piece_2, glass_piece_3, glass_piece_4, glass_piece_5, glowing_powder, gold_key, grappling,
    green_ball, h_key, heart_left, heart_right, herbs, horseshoe_1, horseshoe_2, horseshoe_3, horseshoe_4,
    iron_key, lever, lion_statue, lit_torch, magnet, mandrake, pewter_key, pickaxe, powder, prism,
    pruning_knife, pry_bar, red_ball, rusty_lever, shard, spade, sundial, telescope, trowel, unlit_torch,
    violet_ball, wood_ball, yellow_ball);
// clang-format on

/// A clue is looked at in the clue viewer instead of being selected and used.
constexpr bool isClue(Item item) {
    return nameOf(item).starts_with("clue_");
}

}  // namespace dv
