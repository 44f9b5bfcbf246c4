#pragma once

#include "tables/named_enum.hpp"

namespace dv {

/// The kind of music a scene plays. `story` and `vavide` share the castle and forest track; the menus play
/// the `puzzle` track.
DV_NAMED_ENUM(Music, story, main, vavide, puzzle, mirror);

}  // namespace dv
