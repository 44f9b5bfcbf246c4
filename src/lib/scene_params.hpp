#pragma once

#include <optional>

#include "tables/item.hpp"

namespace dv {

/// What a transition tells the scene that it opens. Every scene change of `core` carries one.
struct SceneParams {
    bool puzzleSolved = false;   ///< Back from a close-up that has just been solved: play the reveal.
    bool gameReset = false;      ///< To the main menu, after a reset.
    bool showAnimation = false;  ///< Into the water: play the dive.
    std::optional<Item> clue = std::nullopt;  ///< To the clue viewer.
};

}  // namespace dv
