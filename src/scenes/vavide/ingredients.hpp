#pragma once

#include <array>

#include "scenes/stage/stage.hpp"

namespace dv::vavide {

/// One of the three things that are ground into the powder. Each waits in a dish of the player's choosing.
struct Ingredient {
    Item item;
    Step added;
    int PuzzleStates::*dish;  ///< from 1
    std::string_view picture;
};

inline constexpr std::array<Ingredient, 3> ingredients{{
    {Item::flower, Step::alchemyRoomTableWhiteFlowerAdded, &PuzzleStates::alchemyRoomTableFlowerPosition,
     "images/puzzles/vavide_alchemy_room_table/flower.png"},
    {Item::herbs, Step::alchemyRoomTableHerbsAdded, &PuzzleStates::alchemyRoomTableHerbsPosition,
     "images/puzzles/vavide_alchemy_room_table/herbs.png"},
    {Item::mandrake, Step::alchemyRoomTableMandrakeAdded, &PuzzleStates::alchemyRoomTableMandrakePosition,
     "images/puzzles/vavide_alchemy_room_table/mandrake.png"},
}};

/// Where a scene shows the three dishes.
using DishSpots = std::array<Point, 3>;

/// Shown in its dish from when it is added until it is ground.
inline Handle layIngredient(const Stage& stage, const Ingredient& ingredient, const DishSpots& spots) {
    const int dish = stage.game.settings.*ingredient.dish;
    return stage.patch(ingredient.picture, spots.at(dish == 0 ? 0 : dish - 1), ingredient.added,
                       Step::itemPowderCreated);
}

}  // namespace dv::vavide
