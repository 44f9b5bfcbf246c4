#pragma once

#include <optional>
#include <vector>

#include "tables/item.hpp"
#include "tables/photo.hpp"
#include "tables/step.hpp"

namespace dv {

class Game;

/// What one action changes in the saved game.
struct Progress {
    std::optional<Item> gives;
    std::vector<Step> sets;
    std::vector<Step> clears;
    /// Items that have done this job. One with jobs still ahead stays in the satchel, deselected.
    std::vector<Item> spends;
    /// The photo of the clue to the puzzle that has been solved.
    std::optional<Photo> solves;
};

/// Saves the gift, then the flags, then what was used up. Those are separate files, and in this order a
/// crash between two of them never costs the player something that is still needed.
void record(Game& game, const Progress& progress);

}  // namespace dv
