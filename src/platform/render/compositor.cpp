#include "platform/render/compositor.hpp"

#include <immintrin.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/owned.hpp"
#include "platform/render/stretch.hpp"
#include "platform/render/turn.hpp"

namespace platform::render {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

/// Cheap, and not to be shared between threads, so it is made for each use.
Image imageOver(const Pixels& pixels) {
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels.width(), pixels.height(),
                                          const_cast<std::uint32_t*>(pixels.row(0)), pixels.stride()));
}

Image plain(std::uint32_t pixel) {
    const auto channel = [&](unsigned shift) {
        return static_cast<std::uint16_t>((pixel >> shift & 0xFFU) * 257);
    };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return Image(pixman_image_create_solid_fill(&color));
}

bool isSolid(std::uint32_t pixel) {
    return pixel >> 24U == 0xFFU;
}

bool hidesItsRect(const Draw& draw) {
    return isSolid(draw.color) && (!draw.pixels || (draw.pixels->opaque && draw.toPixels.isUpright()));
}

void stretch(pixman_image_t* source, const Transform& toSource) {
    const pixman_f_transform exact{
        {{toSource.a, toSource.c, toSource.tx}, {toSource.b, toSource.d, toSource.ty}, {0, 0, 1}}};
    pixman_transform fixed{};
    if (pixman_transform_from_pixman_f_transform(&fixed, &exact)) pixman_image_set_transform(source, &fixed);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
}

void lay(const Draw& draw, pixman_op_t operation, pixman_image_t* frame, const Rect& rect) {
    const Image source = draw.pixels ? imageOver(*draw.pixels) : plain(draw.color);
    const Image fade = draw.pixels && !isSolid(draw.color) ? plain(draw.color) : nullptr;
    const Transform toSource = draw.toPixels * Transform::shift({rect.left, rect.top});
    Rect from;
    if (toSource.isWholeShift())
        from = Rect::nearest(toSource.around({}));
    else
        stretch(source.get(), toSource);
    pixman_image_composite32(operation, source.get(), fade.get(), frame, from.left, from.top, 0, 0, rect.left,
                             rect.top, rect.width(), rect.height());
}

/// A picture that turns while stretched, as a glow across a large window, is turned on a coarser grid than
/// the frame's pixels and then stretched, once the grid's points lie this many pixels of the frame apart or
/// more. That reads a small part of what sampling it at every pixel of the frame would.
constexpr double gridSpacing = 2;

/// Points of the grid to a pixel of the picture. A soft picture is turned on a grid of its own pixels, which
/// changes it by a few levels at most; any other on one twice as fine, which softens it by a quarter of one
/// of its pixels at most.
int gridFineness(const Pixels& pixels) {
    return pixels.soft() ? 1 : 2;
}

/// How far apart the points of the grid that a turned picture is sampled on lie, in pixels of the frame; 0
/// where it is sampled at every pixel.
double gridOf(const Draw& draw) {
    const double spacing = 1 / (std::hypot(draw.toPixels.a, draw.toPixels.b) * gridFineness(*draw.pixels));
    return spacing >= gridSpacing ? spacing : 0;
}

/// `under`, where given, lies beneath all of `rect` and is laid there in the same pass.
void layTurnedOnGrid(const Draw& draw, Pixels& frame, const Rect& rect, double spacing,
                     const Under& under = {}) {
    // The grid's points lie alike for every part of the frame: from its first pixel on. One more each side
    // is stretched over.
    const int left = static_cast<int>(std::floor(rect.left / spacing)) - 1;
    const int top = static_cast<int>(std::floor(rect.top / spacing)) - 1;
    const int right = static_cast<int>(std::ceil(rect.right / spacing)) + 1;
    const int bottom = static_cast<int>(std::ceil(rect.bottom / spacing)) + 1;
    Pixels grid(right - left, bottom - top);
    sampleTurned(*draw.pixels, draw.toPixels * Transform{spacing, 0, 0, spacing, 0, 0}, grid, left, top);
    stretchOver(grid, left, top, spacing, frame, rect, static_cast<std::uint8_t>(draw.color >> 24U), under);
}

/// What sampling `rect` will read of a turned picture is read ahead, unless that is more than one core's
/// cache holds.
void readAheadFor(const Draw& draw, const Rect& rect) {
    constexpr std::int64_t cachedPixels = 1 << 18;
    readAhead(*draw.pixels, draw.toPixels, rect, cachedPixels);
}

/// `value` × `weight` / 255, rounded as the general compositing rounds it.
inline int timesOver255(std::uint8_t value, std::uint16_t weight) {
    const auto product = static_cast<std::uint16_t>(value * weight + 0x80);
    return (product + (product >> 8)) >> 8;
}

/// `below` × (255 − the alpha of `above`), over 255, rounded as `timesOver255` rounds it, for the four
/// channels of two pixels in each half, widened to 16 bits a channel.
__attribute__((target("avx2"))) inline __m256i timesClearOf(__m256i below, __m256i above) {
    // Each pixel's alpha, into the low byte of each of its channels.
    const __m256i spread = _mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1, 6, -1,
                                            6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1);
    const __m256i clear = _mm256_sub_epi16(_mm256_set1_epi16(0xFF), _mm256_shuffle_epi8(above, spread));
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(below, clear), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// `overRow`, eight pixels at a time, for as many eights as `pixels` holds; returns how many it laid. Eight
/// opaque pixels above are copied, and below eight clear ones what is there, without reading what they
/// hide: most of a turned picture is one or the other.
__attribute__((target("avx2"))) std::size_t overRowByEights(const std::uint8_t* __restrict above,
                                                            const std::uint8_t* __restrict below,
                                                            std::uint8_t* __restrict out,
                                                            std::size_t pixels) {
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    const __m256i zero = _mm256_setzero_si256();
    std::size_t at = 0;
    for (; at + 8 <= pixels; at += 8) {
        const __m256i over = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + at * 4));
        auto* const to = reinterpret_cast<__m256i*>(out + at * 4);
        if (_mm256_testc_si256(over, alphas)) {
            _mm256_storeu_si256(to, over);
            continue;
        }
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(below + at * 4));
        if (_mm256_testz_si256(over, over)) {
            _mm256_storeu_si256(to, under);
            continue;
        }
        const __m256i low = timesClearOf(_mm256_unpacklo_epi8(under, zero), _mm256_unpacklo_epi8(over, zero));
        const __m256i high =
            timesClearOf(_mm256_unpackhi_epi8(under, zero), _mm256_unpackhi_epi8(over, zero));
        _mm256_storeu_si256(to, _mm256_adds_epu8(over, _mm256_packus_epi16(low, high)));
    }
    return at;
}

/// `above` laid over `below`, both premultiplied, with each product rounded as the general compositing
/// rounds it, so that either way gives the same frame.
void overRow(const std::uint8_t* __restrict above, const std::uint8_t* __restrict below,
             std::uint8_t* __restrict out, std::size_t pixels) {
    for (std::size_t at = hasWideVectors() ? overRowByEights(above, below, out, pixels) * 4 : 0;
         at < pixels * 4; at += 4) {
        const auto clear = static_cast<std::uint16_t>(255 - above[at + 3]);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const int laid = above[at + channel] + timesOver255(below[at + channel], clear);
            out[at + channel] = static_cast<std::uint8_t>(laid > 255 ? 255 : laid);
        }
    }
}

/// Whether a turned picture can be laid over another in the pass that turns it: on a grid, or unfaded.
bool laysOverInOnePass(const Draw& draw) {
    return gridOf(draw) > 0 || isSolid(draw.color);
}

/// Goes by strips, which stay in the processor's cache between being turned and being laid. `under`, where
/// given, lies beneath all of `rect`, and is laid there in the same pass, which `laysOverInOnePass` allows.
void layTurned(const Draw& draw, pixman_image_t* target, Pixels& frame, const Rect& rect,
               const Under& under = {}) {
    if (const double spacing = gridOf(draw); spacing > 0)
        return layTurnedOnGrid(draw, frame, rect, spacing, under);
    const auto beneath = [&](int y) {
        return reinterpret_cast<const std::uint8_t*>(under.pixels->row(y - under.top) + rect.left -
                                                     under.left);
    };
    readAheadFor(draw, rect);
    constexpr int stripHeight = 16;
    const auto strip = std::make_shared<Pixels>(rect.width(), stripHeight);
    for (int top = rect.top; top < rect.bottom; top += stripHeight) {
        const Rect part = rect & Rect{rect.left, top, rect.right, top + stripHeight};
        sampleTurned(*draw.pixels, draw.toPixels, *strip, rect.left, top);
        if (!under.pixels) {
            lay({part, strip, Transform::shift({-rect.left, -top}), draw.color}, PIXMAN_OP_OVER, target,
                part);
            continue;
        }
        for (int y = part.top; y < part.bottom; ++y)
            overRow(reinterpret_cast<const std::uint8_t*>(strip->row(y - top)), beneath(y),
                    reinterpret_cast<std::uint8_t*>(frame.row(y) + rect.left),
                    static_cast<std::size_t>(rect.width()));
    }
}

/// A picture laid as it is on whole pixels: where it hides what is below, it is copied.
bool copiesWherever(const Draw& draw) {
    return draw.pixels && draw.toPixels.isWholeShift() && isSolid(draw.color);
}

const std::uint32_t* pixelAt(const Draw& draw, int x, int y) {
    const Point at = draw.toPixels({x + 0.5, y + 0.5});
    return draw.pixels->row(static_cast<int>(std::floor(at.y))) + static_cast<int>(std::floor(at.x));
}

/// `above` × `weight` + `below` × (255 − `weight`), over 255, for one byte, each product rounded on its own
/// as the general compositing rounds it, so that either way gives the same frame.
inline std::uint8_t mixed(std::uint8_t above, std::uint8_t below, std::uint16_t weight) {
    return static_cast<std::uint8_t>(timesOver255(above, weight) + timesOver255(below, 255 - weight));
}

// Built twice, for processors with wider vectors and for all others; the compiler makes vector code of
// both. Over the frame's own pixels, the row is mixed where it lies, which the compiler must be told.
__attribute__((target_clones("avx2", "default"))) void mixRow(const std::uint8_t* __restrict above,
                                                              const std::uint8_t* __restrict below,
                                                              std::uint8_t* __restrict out, std::size_t bytes,
                                                              std::uint16_t weight) {
    for (std::size_t at = 0; at < bytes; ++at) out[at] = mixed(above[at], below[at], weight);
}

__attribute__((target_clones("avx2", "default"))) void mixRowInPlace(const std::uint8_t* __restrict above,
                                                                     std::uint8_t* __restrict row,
                                                                     std::size_t bytes,
                                                                     std::uint16_t weight) {
    for (std::size_t at = 0; at < bytes; ++at) row[at] = mixed(above[at], row[at], weight);
}

/// Lays `over`, fading, on `under` (the frame's own pixels where there is none), in one pass.
void mix(const Draw* under, const Draw& over, Pixels& frame, const Rect& part) {
    const auto weight = static_cast<std::uint16_t>(over.color >> 24U);
    const auto bytes = static_cast<std::size_t>(part.width()) * 4;
    const auto asBytes = [](const std::uint32_t* pixels) {
        return reinterpret_cast<const std::uint8_t*>(pixels);
    };
    for (int y = part.top; y < part.bottom; ++y) {
        auto* out = reinterpret_cast<std::uint8_t*>(frame.row(y) + part.left);
        const std::uint8_t* above = asBytes(pixelAt(over, part.left, y));
        if (under)
            mixRow(above, asBytes(pixelAt(*under, part.left, y)), out, bytes, weight);
        else
            mixRowInPlace(above, out, bytes, weight);
    }
}

/// Fewer pixels than these are made on one thread: in a few milliseconds, well within a frame, and at less
/// cost to the machine than cores that contend for its memory.
constexpr std::int64_t pixelsWorthSharing = 400'000;

/// The tiles of a frame that are to be made anew.
class Damage {
public:
    explicit Damage(const Rect& bounds)
        : bounds_(bounds),
          columns_((bounds.width() + damageTile - 1) / damageTile),
          rows_((bounds.height() + damageTile - 1) / damageTile),
          marked_(static_cast<std::size_t>(std::max(columns_ * rows_, 0))) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// The tiles that the rectangle touches, as columns and rows from the frame's first tile.
    Rect tilesAround(const Rect& rect) const {
        const Rect inside = rect & bounds_;
        if (inside.empty()) return {};
        return {(inside.left - bounds_.left) / damageTile, (inside.top - bounds_.top) / damageTile,
                (inside.right - bounds_.left + damageTile - 1) / damageTile,
                (inside.bottom - bounds_.top + damageTile - 1) / damageTile};
    }

    /// The tiles that lie wholly within the rectangle, or within it and the frame's edge.
    Rect tilesWithin(const Rect& rect) const {
        const auto down = [](int value) { return value / damageTile; };
        const auto up = [](int value) { return (value + damageTile - 1) / damageTile; };
        const Rect from = rect.moved(-bounds_.left, -bounds_.top);
        return {up(std::max(from.left, 0)), up(std::max(from.top, 0)),
                from.right >= bounds_.width() ? columns_ : down(from.right),
                from.bottom >= bounds_.height() ? rows_ : down(from.bottom)};
    }

    /// Marks what the rectangle touches, except the tiles that `hidden` says are hidden.
    template <typename Hidden>
    void mark(const Rect& rect, const Hidden& hidden) {
        const Rect tiles = tilesAround(rect);
        for (int row = tiles.top; row < tiles.bottom; ++row)
            for (int column = tiles.left; column < tiles.right; ++column)
                if (!hidden(column, row)) marked_[index(column, row)] = true;
    }

    void markTile(int column, int row) { marked_[index(column, row)] = true; }
    bool marked(int column, int row) const { return marked_[index(column, row)]; }

    /// Runs of marked tiles along each row, joined with the same runs of the rows below.
    std::vector<Rect> rects() const {
        std::vector<Rect> rects;
        std::vector<std::size_t> open;
        for (int row = 0; row < rows_; ++row) {
            std::vector<std::size_t> reached;
            for (int column = 0; column < columns_;) {
                if (!marked_[index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[index(column, row)]) ++column;
                const Rect run = pixelsOf({first, row, column, row + 1});
                const auto above = std::ranges::find_if(open, [&](std::size_t at) {
                    return rects[at].left == run.left && rects[at].right == run.right;
                });
                if (above != open.end()) {
                    rects[*above].bottom = run.bottom;
                    reached.push_back(*above);
                } else {
                    reached.push_back(rects.size());
                    rects.push_back(run);
                }
            }
            open = std::move(reached);
        }
        return rects;
    }

    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }

    const Rect& origin() const { return bounds_; }

    /// The pixels of the tile, cut to the frame's edge.
    Rect tileAt(int column, int row) const { return pixelsOf({column, row, column + 1, row + 1}); }

private:
    Rect pixelsOf(const Rect& tiles) const {
        return Rect{bounds_.left + tiles.left * damageTile, bounds_.top + tiles.top * damageTile,
                    bounds_.left + tiles.right * damageTile, bounds_.top + tiles.bottom * damageTile} &
               bounds_;
    }

    Rect bounds_;
    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

/// Pictures that lie on whole pixels and may be clear in places.
bool hasInk(const Draw& draw) {
    return draw.pixels && !draw.pixels->opaque && draw.toPixels.isWholeShift();
}

/// Pictures that may hide some of their rectangle: those opaque in places, laid without a fade.
bool hidesInPlaces(const Draw& draw) {
    return hasInk(draw) && isSolid(draw.color);
}

/// Where the pixels of a draw that lies on whole pixels begin in the frame.
Rect placeOf(const Draw& draw) {
    return Rect::nearest(draw.toPixels.inverse().around({}));
}

/// A picture at whole pixels, seen through a fade, that is opaque throughout `part` of the frame: the most
/// common draw of all, in the water.
bool fadesOpaque(const Draw& draw, const Rect& part) {
    if (!draw.pixels || !draw.toPixels.isWholeShift() || isSolid(draw.color)) return false;
    const Rect onFrame = placeOf(draw);
    return draw.pixels->solidWithin(part.moved(-onFrame.left, -onFrame.top));
}

/// A turned picture laid without a fade, as a windmill's sail, hides what lies beneath it where all that
/// sampling it there reads is opaque.
bool hidesTurned(const Draw& draw, const Rect& rect) {
    return draw.pixels && !draw.toPixels.isUpright() && isSolid(draw.color) &&
           draw.pixels->solidWithin(Rect::around(draw.toPixels.around(rect.area()).grown(1)));
}

/// Whether the draw hides all of `rect`, which lies within the frame.
bool hides(const Draw& draw, const Rect& rect) {
    if ((draw.rect & rect) != rect) return false;
    if (hidesItsRect(draw) || hidesTurned(draw, rect)) return true;
    if (!hidesInPlaces(draw)) return false;
    const Rect onFrame = placeOf(draw);
    return draw.pixels->solidWithin(rect.moved(-onFrame.left, -onFrame.top));
}

static_assert(Pixels::solidTile == damageTile);

/// For each tile, the last draw of the list that hides all of it, plus one; 0 where none does.
std::vector<std::size_t> coversOf(const DrawList& draws, const Damage& damage) {
    std::vector<std::size_t> covers(static_cast<std::size_t>(damage.columns()) * damage.rows());
    const auto cover = [&](const Rect& tiles, std::size_t at) {
        for (int row = tiles.top; row < tiles.bottom; ++row)
            for (int column = tiles.left; column < tiles.right; ++column)
                covers[damage.index(column, row)] = at;
    };
    for (std::size_t at = 0; at < draws.size(); ++at) {
        const Draw& draw = draws[at];
        const Rect tiles = damage.tilesWithin(draw.rect);
        if (hidesItsRect(draw)) cover(tiles, at + 1);
        if (!draw.toPixels.isUpright() && isSolid(draw.color))
            for (int row = tiles.top; row < tiles.bottom; ++row)
                for (int column = tiles.left; column < tiles.right; ++column)
                    if (hidesTurned(draw, damage.tileAt(column, row)))
                        covers[damage.index(column, row)] = at + 1;
        if (!hidesInPlaces(draw) || tiles.empty()) continue;
        // The picture's own grid of opaque squares, moved onto the frame's tiles.
        const Rect onFrame = placeOf(draw);
        const auto split = [](int offset, int& phase) {
            phase = (offset % damageTile + damageTile) % damageTile;
            return (offset - phase) / damageTile;
        };
        int phaseAcross = 0, phaseDown = 0;
        const int across = split(onFrame.left - damage.origin().left, phaseAcross);
        const int down = split(onFrame.top - damage.origin().top, phaseDown);
        for (const Rect& solid : draw.pixels->solidTiles(phaseAcross, phaseDown))
            cover(solid.moved(across, down) & tiles, at + 1);
        // Tiles cut by the frame's edge are smaller than the picture's squares, so are asked of it one by
        // one.
        const auto ask = [&](int column, int row) {
            if (draw.pixels->solidWithin(damage.tileAt(column, row).moved(-onFrame.left, -onFrame.top)))
                covers[damage.index(column, row)] = at + 1;
        };
        if (damage.origin().width() % damageTile != 0 && tiles.right == damage.columns())
            for (int row = tiles.top; row < tiles.bottom; ++row) ask(tiles.right - 1, row);
        if (damage.origin().height() % damageTile != 0 && tiles.bottom == damage.rows())
            for (int column = tiles.left; column < tiles.right; ++column) ask(column, tiles.bottom - 1);
    }
    return covers;
}

/// Marks where the draw at `at` in `draws` shows.
void markDraw(Damage& damage, const DrawList& draws, std::size_t at, const std::vector<std::size_t>& covers) {
    const Draw& draw = draws[at];
    const auto hidden = [&](int column, int row) { return covers[damage.index(column, row)] > at + 1; };
    if (draw.pixels && !draw.toPixels.isUpright()) {
        // A turned picture, as a wheel with spokes: the tiles where sampling it reads anything but
        // transparency, the pixel around each pixel that it lands on included. Its clear corners, the gaps
        // between the spokes and the parts beyond the frame, as a windmill's sails above the window, are
        // passed over, and so are the tiles already marked, as by where it was turned to before.
        const Rect tiles = damage.tilesAround(draw.rect);
        for (int row = tiles.top; row < tiles.bottom; ++row)
            for (int column = tiles.left; column < tiles.right; ++column)
                if (!damage.marked(column, row) && !hidden(column, row) &&
                    draw.pixels->inkedWithin(
                        Rect::around(draw.toPixels.around(damage.tileAt(column, row).area()).grown(1))))
                    damage.markTile(column, row);
        return;
    }
    if (!hasInk(draw)) return damage.mark(draw.rect, hidden);
    const Rect onFrame = placeOf(draw);
    for (const Rect& ink : draw.pixels->ink())
        damage.mark(ink.moved(onFrame.left, onFrame.top) & draw.rect, hidden);
}

/// Cuts the rectangles into bands of about even size, for the cores to share.
std::vector<Rect> bandsOf(const std::vector<Rect>& rects, std::int64_t pixels) {
    const std::int64_t bandPixels = std::max<std::int64_t>(pixels / (4 * 6), 16'000);
    std::vector<Rect> bands;
    for (const Rect& rect : rects) {
        const int rows = static_cast<int>(std::max<std::int64_t>(1, bandPixels / rect.width()));
        for (int top = rect.top; top < rect.bottom; top += rows)
            bands.push_back({rect.left, top, rect.right, std::min(top + rows, rect.bottom)});
    }
    return bands;
}

/// The draw that hides all of `rect` and has no other above it that does, or the end of the list.
DrawList::const_iterator coverOf(const DrawList& draws, const Rect& rect) {
    const auto cover =
        std::find_if(draws.rbegin(), draws.rend(), [&](const Draw& draw) { return hides(draw, rect); });
    return cover == draws.rend() ? draws.end() : cover.base() - 1;
}

/// Makes `rect` anew from `cover`, the last draw that hides all of it, or else from the ground.
void compositeFrom(const DrawList& draws, DrawList::const_iterator cover, std::uint32_t ground, Pixels& frame,
                   pixman_image_t* target, const Rect& rect) {
    auto draw = cover == draws.end() ? draws.begin() : cover;
    if (cover == draws.end()) {
        lay({.color = ground}, PIXMAN_OP_SRC, target, rect);
    } else if (const auto next = draw + 1; next != draws.end() && copiesWherever(*draw) &&
                                           (next->rect & rect) == rect && fadesOpaque(*next, rect)) {
        // A picture fading in over one that hides all of the rectangle, as water over a scene whose sky is
        // clear, is made in one pass, without first copying the one below.
        mix(&*draw, *next, frame, rect);
        draw += 2;
    } else if (next != draws.end() && copiesWherever(*draw) && (next->rect & rect) == rect && next->pixels &&
               !next->toPixels.isUpright() && laysOverInOnePass(*next)) {
        // So is a picture turned over one, as the sunburst over its page or a gear over the wall.
        const Rect onFrame = placeOf(*draw);
        layTurned(*next, target, frame, rect, {draw->pixels.get(), onFrame.left, onFrame.top});
        draw += 2;
    }

    for (; draw != draws.end(); ++draw) {
        const Rect part = draw->rect & rect;
        if (part.empty()) continue;
        if (fadesOpaque(*draw, part)) {
            mix(nullptr, *draw, frame, part);
        } else if (hasInk(*draw)) {
            // Large pictures are mostly clear, as a frame around the scene: only their inked parts are laid.
            const Rect onFrame = placeOf(*draw);
            for (const Rect& ink : draw->pixels->ink())
                if (const Rect inked = ink.moved(onFrame.left, onFrame.top) & part; !inked.empty())
                    lay(*draw, PIXMAN_OP_OVER, target, inked);
        } else if (draw->toPixels.isUpright()) {
            lay(*draw, hidesItsRect(*draw) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target, part);
        } else {
            layTurned(*draw, target, frame, part);
        }
    }
}

/// Along a band, what hides all of it changes at the edges of pictures that are opaque in places, so the band
/// is made in stretches of whole tiles that begin at the same draw.
void compositeBand(const DrawList& draws, std::uint32_t ground, Pixels& frame, const Rect& band) {
    const Image target = imageOver(frame);
    int from = band.left;
    auto cover = coverOf(draws, {from, band.top, std::min(from + damageTile, band.right), band.bottom});
    for (int left = from + damageTile; left < band.right; left += damageTile) {
        const auto next =
            coverOf(draws, {left, band.top, std::min(left + damageTile, band.right), band.bottom});
        if (next == cover) continue;
        compositeFrom(draws, cover, ground, frame, target.get(), {from, band.top, left, band.bottom});
        from = left;
        cover = next;
    }
    compositeFrom(draws, cover, ground, frame, target.get(), {from, band.top, band.right, band.bottom});
}

}  // namespace

std::vector<Rect> differences(const DrawList& before, const DrawList& after, const Rect& bounds) {
    std::vector<std::size_t> covers;
    return differences(before, after, bounds, covers);
}

std::vector<Rect> differences(const DrawList& before, const DrawList& after, const Rect& bounds,
                              std::vector<std::size_t>& covers) {
    Damage damage(bounds);
    const bool known = covers.size() == static_cast<std::size_t>(damage.columns()) * damage.rows();
    const auto coversBefore = known ? std::move(covers) : coversOf(before, damage);
    covers = coversOf(after, damage);
    const auto& coversAfter = covers;
    // Draws that both lists have, in the same order, change nothing by themselves.
    std::size_t unmatched = 0;
    for (std::size_t at = 0; at < after.size(); ++at) {
        const auto match =
            std::find(before.begin() + static_cast<std::ptrdiff_t>(unmatched), before.end(), after[at]);
        if (match == before.end()) {
            markDraw(damage, after, at, coversAfter);
            continue;
        }
        for (const auto matched = static_cast<std::size_t>(match - before.begin()); unmatched != matched;
             ++unmatched)
            markDraw(damage, before, unmatched, coversBefore);
        ++unmatched;
    }
    for (; unmatched < before.size(); ++unmatched) markDraw(damage, before, unmatched, coversBefore);
    return damage.rects();
}

void composite(const DrawList& draws, std::uint32_t ground, Pixels& frame, const std::vector<Rect>& rects,
               Haste haste) {
    // Here, before the workers read them.
    for (const Draw& draw : draws)
        if (hasInk(draw)) {
            draw.pixels->ink();
            draw.pixels->findSolid();
        } else if (draw.pixels && !draw.toPixels.isUpright()) {
            draw.pixels->soft();
            draw.pixels->findSolid();
        }
    std::int64_t pixels = 0;
    for (const Rect& rect : rects) pixels += rect.pixelCount();
    if (pixels < pixelsWorthSharing) {
        for (const Rect& rect : rects) compositeBand(draws, ground, frame, rect);
        return;
    }
    // Bands are made alone too: each begins at whatever hides all of it, which a large rectangle seldom has.
    const std::vector<Rect> bands = bandsOf(rects, pixels);
    if (haste == Haste::unhurried) {
        for (const Rect& band : bands) compositeBand(draws, ground, frame, band);
        return;
    }
    inParallel(static_cast<int>(bands.size()),
               [&](int index) { compositeBand(draws, ground, frame, bands[index]); });
}

}  // namespace platform::render
