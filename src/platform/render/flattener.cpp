#include "platform/render/flattener.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/picture.hpp"

namespace platform::render {
namespace {

/// A small raster that will be turned is made this much finer, or turning would blur it.
constexpr double turningDetail = 1.4;
/// Up to this many pixels, a raster is cheap enough to make anew while its object grows.
constexpr std::int64_t smallRaster = std::int64_t{400} * 400;
constexpr double leastRasterLimit = 4e6;
/// An object that moved is made anew where it lies only once it has kept still this long, so that the
/// scenery, which steps more slowly than the display, is not made anew between its steps.
constexpr Millis settleTime{200};
static_assert(settleTime > 2 * Clock::ambientStep);

struct Cache {
    Raster raster;
    Transform madeFor;
    /// Made to be turned: from the picture's own pixels where the frame would want it finer.
    bool turned = false;
    std::optional<Area> frame;
    Transform lastSeen;
    /// When it last moved, or was made.
    Millis stillSince{};
};

/// The grid that a raster should be made on, for an object that is placed so.
Transform gridFor(const Node& node, const Transform& toFrame) {
    if (toFrame.isUpright()) return toFrame;
    const double detail = node.size.width * node.size.height < smallRaster ? turningDetail : 1;
    return Transform::placing({}, 0, detail * std::hypot(toFrame.a, toFrame.b),
                              detail * std::hypot(toFrame.c, toFrame.d));
}

bool servesInPassing(const Cache& cache, const Transform& grid) {
    const double growth = std::max(grid.a / cache.madeFor.a, grid.d / cache.madeFor.d);
    return growth > 0.5 && (growth < 1.45 || cache.raster.pixels->rect().pixelCount() > smallRaster);
}

/// They differ, if at all, only in where they lead: neither scales nor turns more than the other.
bool sameScale(const Transform& one, const Transform& other) {
    constexpr double close = 1e-7;
    return std::abs(one.a - other.a) < close && std::abs(one.b - other.b) < close &&
           std::abs(one.c - other.c) < close && std::abs(one.d - other.d) < close;
}

bool isPlainRect(const Node& node) {
    const auto* shape = std::get_if<ShapeContent>(&node.content);
    return shape && shape->cornerRadius == 0 && shape->vertices.empty() && node.stroke.width == 0 &&
           node.fill.top == node.fill.bottom;
}

/// The game's own pictures are readied before they slide or are dragged into view.
bool wantsHeadStart(const Node& node) {
    const auto* image = std::get_if<ImageContent>(&node.content);
    return image && !node.renderCache && !image->path.starts_with('/');
}

/// Generous, since glyphs and borders reach beyond an object's box.
Area reachOf(const Node& node) {
    const auto* text = std::get_if<TextContent>(&node.content);
    return node.box().grown(text ? text->style.size : node.stroke.width);
}

}  // namespace

Flattener::Flattener(const Typesetter& typesetter, const Rect& screen, bool exact, Millis now, Room* room)
    : draws(room ? std::move(room->draws_) : DrawList{}),
      typesetter_(typesetter),
      screen_(screen),
      exact_(exact),
      now_(now),
      leaves_(room ? room->leaves_ : ownLeaves_) {}

void Flattener::add(const Node& node, const Transform& outer) {
    collect(node, outer, screen_, 1);
    decodeAhead();
    for (const Leaf& leaf : leaves_) addLeaf(leaf);
    leaves_.clear();
}

void Flattener::collect(const Node& node, const Transform& outer, const Rect& clip, double outerAlpha) {
    const double alpha = outerAlpha * node.alpha;
    if (alpha <= 0) return;  // before its placement is worked out, as for most of what the game keeps hidden
    Transform toFrame = outer * node.toParent();
    if (!toFrame.invertible()) return;

    const auto* group = std::get_if<GroupContent>(&node.content);
    if (!group) {
        const bool drawn =
            node.size.width > 0 && node.size.height > 0 &&
            (!(Rect::around(toFrame.around(reachOf(node))) & clip).empty() || wantsHeadStart(node));
        if (drawn) leaves_.push_back({&node, toFrame, clip, alpha});
        return;
    }

    toFrame.tx = std::floor(toFrame.tx + 0.5);
    toFrame.ty = std::floor(toFrame.ty + 0.5);
    const Rect inner = group->clip ? clip & Rect::nearest(toFrame.around(*group->clip)) : clip;
    for (const auto& child : node.children) collect(*child, toFrame, inner, alpha);
}

/// A scene comes with many pictures at once: their files are decoded side by side, before any is drawn.
void Flattener::decodeAhead() const {
    std::vector<PictureNeed> wanted;
    for (const Leaf& leaf : leaves_) {
        for (const PictureNeed& need : picturesOf(*leaf.node, gridFor(*leaf.node, leaf.toFrame))) {
            if (!need.picture->wants(need.width)) continue;
            const auto same = std::ranges::find(wanted, need.picture, &PictureNeed::picture);
            if (same == wanted.end())
                wanted.push_back(need);
            else
                same->width = std::max(same->width, need.width);
        }
    }
    if (wanted.size() < 2) return;  // one is decoded as it is drawn

    std::vector<std::optional<Picture::Decoded>> decoded(wanted.size());
    inParallel(static_cast<int>(wanted.size()), [&](int index) {
        decoded[index] = Picture::decode(wanted[index].picture->file(), wanted[index].width);
    });
    for (std::size_t index = 0; index < wanted.size(); ++index)
        wanted[index].picture->take(std::move(decoded[index]));
}

void Flattener::addLeaf(const Leaf& leaf) {
    const Node& node = *leaf.node;
    const Transform& toFrame = leaf.toFrame;
    Draw draw;
    if (isPlainRect(node) && toFrame.isUpright()) {
        draw.rect = Rect::nearest(toFrame.around(node.box()));
        draw.color = pixelOf(node.fill.top.withAlpha(node.fill.top.alpha * leaf.alpha));
    } else {
        const Raster& raster = rasterOf(node, toFrame);
        Transform placement = toFrame * raster.toPixels.inverse();
        // A raster that only moves is laid on whole pixels while it does, which is a copy rather than a
        // filter, and changes the frame only when it crosses a pixel. At rest it is made anew where it lies.
        if (Transform onPixels = placement; !exact_ && placement.isUpright()) {
            onPixels.tx = std::floor(placement.tx + 0.5);
            onPixels.ty = std::floor(placement.ty + 0.5);
            if (onPixels.isWholeShift()) placement = onPixels;
        }
        const Area covered = placement.around(raster.pixels->rect().area());
        draw = {toFrame.isUpright() ? Rect::nearest(covered) : Rect::around(covered), raster.pixels,
                placement.inverse(), pixelOf(black.withAlpha(leaf.alpha))};
    }
    draw.rect = draw.rect & leaf.clip;
    if (!draw.rect.empty() && draw.color != 0) draws.push_back(std::move(draw));
}

const Raster& Flattener::rasterOf(const Node& node, const Transform& toFrame) {
    if (!node.renderCache) node.renderCache = std::make_shared<Cache>();
    Cache& cache = *static_cast<Cache*>(node.renderCache.get());
    const auto* image = std::get_if<ImageContent>(&node.content);
    const auto frame = image ? image->frame : std::nullopt;
    const Transform grid = gridFor(node, toFrame);
    const Transform before = std::exchange(cache.lastSeen, toFrame);
    if (before != toFrame) cache.stillSince = now_;
    const bool moving = !exact_ && now_ < cache.stillSince + settleTime;

    // One that begins to turn is turned from its picture's own pixels where those are coarser than what was
    // made for it upright: they cost nothing to make, and are quicker to turn. Anything else made anew
    // would hold up the frame, so what there is serves until the object rests.
    const bool turned = !toFrame.isUpright();
    const bool turnsFromPicture = turned && !cache.turned && turnsFromItsPicture(node, grid);
    if (cache.raster.pixels && cache.frame == frame && !turnsFromPicture) {
        const Transform change = grid * cache.madeFor.inverse();
        if (change.isWholeShift()) return cache.raster;
        // One that only moves gets a raster of its own size once, which it can then be moved with.
        const bool resized = sameScale(before, toFrame) && !sameScale(change, Transform::shift({}));
        if (moving && !resized && servesInPassing(cache, grid)) {
            settleAt = std::min(settleAt.value_or(Millis::max()), cache.stillSince + settleTime);
            return cache.raster;
        }
    }
    const bool first = !cache.raster.pixels;
    const double mostPixels = std::max(leastRasterLimit, 2 * static_cast<double>(screen_.pixelCount()));
    cache = {rasterize(node, grid, mostPixels, typesetter_, turned), grid, turned, frame, toFrame, now_};
    if (first && !std::holds_alternative<ShapeContent>(node.content) &&
        cache.raster.pixels->rect().pixelCount() > smallRaster)
        loaded = true;
    return cache.raster;
}

}  // namespace platform::render
