#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "tables/puzzle_pieces.hpp"

namespace dv {

/// The rules of a picture whose tiles are swapped in pairs. Tiles count from 0.
class TileSwap {
public:
    enum class Move { selected, deselected, swapped };

    /// Plays on the saved tile centres themselves.
    TileSwap(std::span<TileCenter> tiles, std::span<const TileCenter> solution)
        : tiles_(tiles), solution_(solution) {}

    Move touch(std::size_t tile) {
        const auto earlier = std::exchange(selected_, std::nullopt);
        if (!earlier) {
            selected_ = tile;
            return Move::selected;
        }
        if (*earlier == tile) return Move::deselected;
        std::swap(tiles_[*earlier], tiles_[tile]);
        return Move::swapped;
    }

    std::span<const TileCenter> tiles() const { return tiles_; }
    bool solved() const { return std::ranges::equal(tiles_, solution_); }

private:
    std::span<TileCenter> tiles_;
    std::span<const TileCenter> solution_;
    std::optional<std::size_t> selected_;
};

}  // namespace dv
