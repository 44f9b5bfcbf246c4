#pragma once

#include "scenes/puzzles/tile_swap.hpp"
#include "scenes/stage/stage.hpp"

namespace dv {

/// A `TileSwap` on the stage. It lays the pictures `tile_<n>.jpg` and `tile_glow.png` of its folder,
/// saves every swap, and stops answering once it is solved.
class TileBoard {
public:
    struct Setup {
        Handle parent;
        std::string_view folder;
        TileSwap rules;
        Step solvedFlag;
        /// Must set the flag.
        Action onSolved;
        Action onSwap = [] {};
    };

    TileBoard(Stage& stage, Setup setup);

private:
    void touch(std::size_t tile);
    void placeTiles() const;

    Stage& stage_;
    Setup setup_;
    std::vector<Handle> tiles_;
    Handle glow_;
};

}  // namespace dv
