#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/style.hpp"

namespace platform::render {

/// Whole pixels, without the right and bottom edges.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// Each edge goes to the nearest pixel boundary, so areas that meet still meet. Never empty.
    static Rect nearest(const Area& area);
    /// Every pixel that the area touches.
    static Rect around(const Area& area);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t pixelCount() const { return empty() ? 0 : std::int64_t{width()} * height(); }
    Area area() const { return Area::between({left, top}, {right, bottom}); }
    Rect moved(int across, int down) const {
        return {left + across, top + down, right + across, bottom + down};
    }

    /// What both cover.
    Rect operator&(const Rect& other) const;
    /// The smallest that covers both.
    Rect operator|(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Premultiplied 0xAARRGGBB, row after row. Transparent at first.
class Pixels {
public:
    Pixels(int width, int height);
    /// Over memory that is not theirs, such as a window's, which must outlast them. Stays as it was.
    Pixels(std::uint32_t* memory, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }
    Rect rect() const { return {0, 0, width_, height_}; }
    std::uint32_t* row(int y) { return data_.get() + std::ptrdiff_t{y} * width_; }
    const std::uint32_t* row(int y) const { return data_.get() + std::ptrdiff_t{y} * width_; }

    /// Known to hide all that lies beneath.
    bool opaque = false;

    /// Squares of `inkCell` pixels a side that hold anything but transparency, joined along their rows and
    /// cut to the pixels' edges. Worked out once, on the game's thread, for pixels that no longer change.
    const std::vector<Rect>& ink() const;
    static constexpr int inkCell = 32;
    /// Whether any pixel of `rect` holds anything but transparency, judged by squares of `inkGrain` pixels a
    /// side: a square that `rect` only touches counts. Outside the pixels, nothing is there. Worked out once,
    /// like `ink()`, and then quick for any rectangle.
    bool inkedWithin(const Rect& rect) const;
    static constexpr int inkGrain = 4;

    /// Whether every pixel of `rect` is opaque, judged by squares of `solidCell` pixels a side that are
    /// opaque throughout: a square that `rect` only touches must be opaque too. Outside the pixels, nothing
    /// is. Worked out once, like `ink()`, and then quick for any rectangle.
    bool solidWithin(const Rect& rect) const;
    /// Works out what `solidWithin` reads, so that other threads may then ask.
    void findSolid() const;
    static constexpr int solidCell = 8;

    /// Whether the pixels bend gently, as a glow does: nowhere does the change in any channel from one pixel
    /// to the next, across or down, change by more than `softBend` levels at the next. A plain gradient does
    /// not bend at all. Worked out once, like `ink()`.
    bool soft() const;
    static constexpr int softBend = 16;

    /// Squares of `solidTile` pixels a side, laid on a grid that begins `phaseAcross` and `phaseDown`
    /// pixels (each below `solidTile`) before the pixels do, that are opaque throughout: as columns and rows
    /// of that grid, joined along their rows. Kept for the last phase asked for, on the game's thread.
    const std::vector<Rect>& solidTiles(int phaseAcross, int phaseDown) const;
    static constexpr int solidTile = 32;

private:
    /// Keeps large blocks for the next pixels of their size.
    struct Release {
        std::size_t bytes;
        bool owned = true;
        void operator()(std::uint32_t* data) const;
    };

    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[], Release> data_;
    mutable std::shared_ptr<const std::vector<Rect>> ink_;
    /// For each corner of the squares of `inkGrain`, how many of the squares above and to its left hold
    /// anything: one more column and row than there are squares.
    mutable std::shared_ptr<const std::vector<std::int32_t>> inked_;
    /// For each corner of the squares, how many of the squares above and to its left are not opaque
    /// throughout: one more column and row than there are squares.
    mutable std::shared_ptr<const std::vector<std::int32_t>> unsolid_;
    struct SolidTiles {
        int phaseAcross, phaseDown;
        std::vector<Rect> tiles;
    };
    mutable std::shared_ptr<const SolidTiles> solidTiles_;
    mutable std::optional<bool> soft_;
};

std::uint32_t pixelOf(const Color& color);

/// The processor works on 256 bits at a time (AVX2), which the loops over pixels are built for as well.
bool hasWideVectors();

using SharedPixels = std::shared_ptr<const Pixels>;

/// Does the work on all of `rect`; a large one is cut into bands that several cores work on at once.
void inBands(const Rect& rect, const std::function<void(const Rect&)>& work);
/// Does `work` for each index below `count`, on as many cores as serve, in no given order.
void inParallel(int count, const std::function<void(int)>& work);

}  // namespace platform::render
