#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "tables/puzzle_pieces.hpp"

namespace dv {

/// The rules of tiles that swap their places in pairs. Tiles count from 0.
template <class Place>
class PlaceSwap {
public:
    enum class Move { selected, deselected, swapped };

    /// Plays on the saved places themselves.
    PlaceSwap(std::span<Place> tiles, std::span<const Place> solution) : tiles_(tiles), solution_(solution) {}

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

    std::span<const Place> tiles() const { return tiles_; }
    bool solved() const { return std::ranges::equal(tiles_, solution_); }

private:
    std::span<Place> tiles_;
    std::span<const Place> solution_;
    std::optional<std::size_t> selected_;
};

/// A picture cut into tiles.
using TileSwap = PlaceSwap<TileCenter>;

}  // namespace dv
