#pragma once

#include <array>

#include "scenes/stage/stage.hpp"

namespace dv::vavide {

/// A piece of the stained glass in the door of the dining hall's hutch.
struct GlassPiece {
    int number;
    Item item;
    Step placed;
    Point inCloseUp;
};

inline constexpr std::array<GlassPiece, 5> glassPieces{{
    {1, Item::glass_piece_1, Step::hutchGlassPiece1Placed, {507, 202}},
    {2, Item::glass_piece_2, Step::hutchGlassPiece2Placed, {627, 363}},
    {3, Item::glass_piece_3, Step::hutchGlassPiece3Placed, {518, 491}},
    {4, Item::glass_piece_4, Step::hutchGlassPiece4Placed, {399, 365}},
    {5, Item::glass_piece_5, Step::hutchGlassPiece5Placed, {512, 313}},
}};

}  // namespace dv::vavide
