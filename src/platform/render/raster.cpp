/*
 * Turns one node's shape, text or image into a raster: pixels, and the transform that leads from
 * the node's own space to them. `rasterize` picks the way by content; a blank `Sheet` is sized to
 * cover the node, then drawn on with cairo for outlines and text and by resampling for pictures. A
 * plain image may skip the sheet and hand out its picture's decoded pixels, so the result must be
 * placed by its own `toPixels`, not by the grid asked for. `picturesOf` and `turnsFromItsPicture`
 * use the same width calculation ahead of time and draw nothing.
 */
#include "platform/render/raster.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/pen.hpp"
#include "platform/render/picture.hpp"
#include "platform/render/resample.hpp"

namespace platform::render {
namespace {

constexpr double longestSide = 16384;

/// The map that lays `from` onto `to`.
Transform fitting(const Area& from, const Area& to) {
    // `from` must have a width and a height, as both are divided by. Laying 10..20 onto 100..140
    // gives a scale of 4 and a shift of 100 - 10 * 4 = 60, so 10 goes to 100 and 20 to 140.
    const double across = to.size.width / from.size.width;
    const double down = to.size.height / from.size.height;
    return {across, 0, 0, down, to.left() - from.left() * across, to.top() - from.top() * down};
}

/// Blank pixels for an area of an object's own space.
struct Sheet {
    enum class Edges { hard, soft };

    Sheet(const Area& area, Transform toGrid, double mostPixels, Edges edges) {
        const auto [width, height] = toGrid.around(area).size;
        // The root spreads the cut over both sides: 4000 by 1000 with `mostPixels` at 1,000,000
        // gives sqrt(1/4) = 0.5, thus 2000 by 500. Rounding and the soft margin come later, so the
        // result may go slightly over these limits.
        const double share =
            std::min({std::sqrt(mostPixels / (width * height)), longestSide / width, longestSide / height});
        if (share < 1) toGrid = Transform::placing({}, 0, share, share) * toGrid;

        const Area onGrid = toGrid.around(area);
        // Hard edges end on the nearest pixel boundary, for content that fills its sheet to the
        // rim. Soft ones get a margin, so that partly covered pixels at the rim are not cut off.
        const Rect rect = edges == Edges::hard ? Rect::nearest(onGrid) : Rect::around(onGrid.grown(1.5));
        pixels = std::make_shared<Pixels>(rect.width(), rect.height());
        toPixels = Transform::shift({-rect.left, -rect.top}) * toGrid;
    }

    Raster raster() const { return {pixels, toPixels}; }

    std::shared_ptr<Pixels> pixels;
    Transform toPixels;
};

void addPolygon(const Pen& pen, const std::vector<Point>& vertices, Point center) {
    for (const Point vertex : vertices) cairo_line_to(pen, center.x + vertex.x, center.y + vertex.y);
    cairo_close_path(pen);
}

/// Draws a shape, or the border of an image. Straight edges are moved onto the grid, to be crisp.
void drawOutline(const Node& node, const ShapeContent& shape, const Fill& fill, const Sheet& sheet) {
    const double scale = std::min(sheet.toPixels.a, sheet.toPixels.d);
    // Rounded so far that a side has no straight stretch left, a shape gains nothing from the grid
    // and keeps its exact place.
    const bool straight =
        shape.vertices.empty() && 2 * shape.cornerRadius < std::min(node.size.width, node.size.height);
    double border = node.stroke.width;
    Area box = node.box();
    if (straight) {
        // The border becomes a whole number of pixels, at least one: 1.3 units at a scale of 2 are
        // 2.6 pixels, rounded to 3, thus 1.5 units.
        if (border > 0) border = std::max(1.0, std::round(border * scale)) / scale;
        const Rect outer = Rect::nearest(sheet.toPixels.around(box.grown(border / 2)));
        // It is the border's outer edge that lies on the grid; the path runs half a border further
        // in. With 3 pixels of border from 10 on, the path is at 11.5 and the stroke covers
        // exactly 10 to 13.
        box = sheet.toPixels.inverse().around(outer.area()).grown(-border / 2);
    }

    const Pen pen(*sheet.pixels, sheet.toPixels);
    if (shape.vertices.empty())
        pen.addRoundedRect(box, shape.cornerRadius);
    else
        addPolygon(pen, shape.vertices, box.center);
    pen.use(fill, box);
    // Keeps the path, which the stroke below still needs.
    cairo_fill_preserve(pen);
    if (border <= 0) return;
    pen.use(node.stroke.color);
    cairo_set_line_width(pen, border);
    // Mitred corners sharper than 60 degrees are cut flat; `rasterize` relies on this limit for
    // its margin.
    cairo_set_miter_limit(pen, 2);
    cairo_stroke(pen);
}

Raster rasterizeText(const Node& node, const TextContent& text, const Transform& toGrid, double mostPixels,
                     const Typesetter& typesetter) {
    const auto block = typesetter.set(text.text, text.style);
    const Area box = node.box();
    const Point topLeft{box.left(), box.top()};
    const double relief = std::max(1.0, text.style.size / 40);
    const Sheet sheet(Transform::shift(topLeft).around(block->ink()).grown(relief + 1), toGrid, mostPixels,
                      Sheet::Edges::soft);

    const Pen pen(*sheet.pixels, sheet.toPixels);
    const auto stamp = [&](const Fill& fill, double drop) {
        // Each stamp traces the text anew, since `cairo_fill` drops the path.
        block->trace(pen, topLeft + Point{0, drop});
        pen.use(fill, box);
        cairo_fill(pen);
    };
    if (const auto& emboss = text.style.emboss) {
        // The highlight peeks out above and the shadow below, because the text itself is drawn
        // last, over both. The sheet was grown by `relief` to hold them.
        stamp(emboss->highlight, -relief);
        stamp(emboss->shadow, relief);
    }
    stamp(node.fill, 0);
    return sheet.raster();
}

Area wholeOf(const Bitmap& bitmap) {
    return Area::between({}, {bitmap.size().width, bitmap.size().height});
}

/// How many pixels the whole picture spans when its shown part lies on `area` at `density`.
double widthOf(const Bitmap& bitmap, const std::optional<Area>& frame, const Area& area, double density) {
    // For a picture 1000 wide of which a frame shows 250, on an area 100 wide at density 2, this
    // is 1000 * 100 / 250 * 2 = 800: the shown quarter takes 200 pixels.
    return wholeOf(bitmap).size.width * area.size.width / frame.value_or(wholeOf(bitmap)).size.width *
           density;
}

Area maskAreaOf(const Node& node, const ImageContent& image) {
    return {node.box().center + Point{0, image.maskY}, image.mask->size()};
}

/// The `part` of a picture, in its units, as it lies on `area` of the object's own space.
struct PlacedPicture {
    PlacedPicture(Bitmap& bitmap, const std::optional<Area>& frame, const Area& onObject, double density)
        : area(onObject) {
        const Area whole = wholeOf(bitmap);
        const Area shown = frame.value_or(whole);
        // The cast is unchecked: every bitmap that gets here must be a `Picture`.
        const Picture::Decoded& decoded =
            static_cast<Picture&>(bitmap).decoded(widthOf(bitmap, frame, area, density));
        const Area inPixels =
            fitting(whole, Area::between({}, {decoded.span.width, decoded.span.height})).around(shown);
        // Placed by the unrounded area, so that rounding `part` to whole pixels does not move the
        // picture.
        source = {decoded.pixels, fitting(area, inPixels)};
        part = Rect::nearest(inPixels) & decoded.pixels->rect();
        if (part.empty()) part = decoded.pixels->rect();  // a stand-in is smaller than its sprite sheet
    }

    void drawOn(Pixels& pixels, const Transform& toPixels) const {
        const Rect rect = Rect::nearest(toPixels.around(area)) & pixels.rect();
        // Leads from decoded pixels back to the object's space and on to the target's pixels.
        resample(*source.pixels, part, toPixels * source.toPixels.inverse(), pixels, rect);
    }

    Area area;
    Raster source;
    Rect part;
};

// Multiplies channel by channel, rounding to the nearest level; a factor of 255 leaves a level as
// it is. Alpha is scaled like the colours, so premultiplied pixels stay premultiplied.
std::uint32_t multiplied(std::uint32_t pixel, std::uint32_t by) {
    std::uint32_t result = 0;
    for (const unsigned shift : {0U, 8U, 16U, 24U})
        result |= ((pixel >> shift & 0xFFU) * (by >> shift & 0xFFU) + 127) / 255 << shift;
    return result;
}

template <class Factor>
void multiply(Pixels& pixels, Factor factorAt) {
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.row(y)[x] = multiplied(pixels.row(y)[x], factorAt(x, y));
}

void applyMask(const Node& node, const ImageContent& image, const Sheet& sheet) {
    Pixels mask(sheet.pixels->width(), sheet.pixels->height());
    PlacedPicture(*image.mask, std::nullopt, maskAreaOf(node, image), sheet.toPixels.a)
        .drawOn(mask, sheet.toPixels);
    // The mask's green level is spread to all four channels: 0x80 becomes 0x80808080. Where the
    // mask's picture does not reach, its pixels are still blank, so the sheet is cleared there.
    multiply(*sheet.pixels, [&](int x, int y) { return (mask.row(y)[x] >> 8U & 0xFFU) * 0x01010101U; });
}

/// Drawn as its picture is, without a frame, a mask, a border or a tint: it may be laid from the picture's
/// own pixels.
bool plainly(const Node& node, const ImageContent& image) {
    return !image.frame && !image.mask && node.stroke.width <= 0 && node.fill.top == white;
}

/// The picture's own pixels are coarser than the grid wants.
bool coarserThan(const PlacedPicture& picture, const Transform& toGrid) {
    return picture.source.toPixels.a < toGrid.a;
}

Raster rasterizeImage(const Node& node, const ImageContent& image, const Transform& toGrid, double mostPixels,
                      bool turned) {
    const PlacedPicture picture(*image.bitmap, image.frame, node.box(), toGrid.a);
    const bool bordered = node.stroke.width > 0;
    const bool tinted = node.fill.top != white;
    if (plainly(node, image)) {
        const bool huge =
            static_cast<double>(Rect::nearest(toGrid.around(picture.area)).pixelCount()) > mostPixels;
        // The whole picture is handed out here, which is right only because `plainly` rules out a
        // frame. On a whole shift its pixels already match the grid one to one, and resampling
        // would add nothing.
        if (huge || (turned && coarserThan(picture, toGrid)) ||
            (toGrid * picture.source.toPixels.inverse()).isWholeShift())
            return picture.source;
    }

    const Sheet sheet(node.box().grown(node.stroke.width / 2), toGrid, mostPixels,
                      bordered ? Sheet::Edges::soft : Sheet::Edges::hard);
    picture.drawOn(*sheet.pixels, sheet.toPixels);
    // The order matters: the tint comes before the border, which so keeps its own colour, and the
    // mask comes last, to cut both picture and border.
    if (tinted) multiply(*sheet.pixels, [tint = pixelOf(node.fill.top)](int, int) { return tint; });
    if (bordered) drawOutline(node, {}, transparent, sheet);
    if (image.mask) applyMask(node, image, sheet);
    // A border brings the soft margin, whose blank pixels would show what lies beneath; without
    // one the picture covers the sheet to its edges.
    sheet.pixels->opaque =
        picture.source.pixels->opaque && !image.mask && !bordered && node.fill.top.alpha == 1;
    return sheet.raster();
}

}  // namespace

PictureNeeds picturesOf(const Node& node, const Transform& toGrid) {
    const auto* image = std::get_if<ImageContent>(&node.content);
    if (!image || !image->bitmap) return {};
    PictureNeeds needs;
    // Must ask for the width that `rasterizeImage` will ask for, or the picture is decoded at
    // another size than the one drawn. The pointers own nothing, so the node's bitmaps must
    // outlive the result.
    needs.add({&static_cast<Picture&>(*image->bitmap),
               widthOf(*image->bitmap, image->frame, node.box(), toGrid.a)});
    if (image->mask)
        needs.add({&static_cast<Picture&>(*image->mask),
                   widthOf(*image->mask, std::nullopt, maskAreaOf(node, *image), toGrid.a)});
    return needs;
}

bool turnsFromItsPicture(const Node& node, const Transform& toGrid) {
    // Asked as the object moves, so it decodes nothing: a picture not yet decoded whole may be finer.
    const auto* image = std::get_if<ImageContent>(&node.content);
    return image && image->bitmap && plainly(node, *image) &&
           static_cast<const Picture&>(*image->bitmap)
               .coarserThan(widthOf(*image->bitmap, image->frame, node.box(), toGrid.a));
}

Raster rasterize(const Node& node, const Transform& toGrid, double mostPixels, const Typesetter& typesetter,
                 bool turned) {
    // An image must have its bitmap by now, as it is used without a check. A group ends at the
    // `std::get` below, which throws.
    if (const auto* image = std::get_if<ImageContent>(&node.content))
        return rasterizeImage(node, *image, toGrid, mostPixels, turned);
    if (const auto* text = std::get_if<TextContent>(&node.content))
        return rasterizeText(node, *text, toGrid, mostPixels, typesetter);

    // A whole border's width is enough: with the miter limit of 2, a tip reaches at most 2 * width
    // / 2 beyond its corner.
    const Sheet sheet(node.box().grown(node.stroke.width), toGrid, mostPixels, Sheet::Edges::soft);
    drawOutline(node, std::get<ShapeContent>(node.content), node.fill, sheet);
    return sheet.raster();
}

}  // namespace platform::render
