/*
 * Paints small shaded pieces straight onto a canvas. A shaded piece first becomes a field of pixel
 * coverage, then darkens the canvas around it, and is then coloured pixel by pixel from how its
 * surface leans and where it lies in its grain. Flat pieces skip the shadow and the shading but go
 * through the same `lay`, which applies the clips and the light. Leans are held in canvas
 * directions, so turning or mirroring a piece does not move the light. Nothing is sorted by depth:
 * later calls cover earlier ones.
 */
#include "kit/model/figurine.hpp"

#include "paint/brushes.hpp"
#include "paint/compose.hpp"

namespace art::model {
namespace {

// Very nearly of unit length, and y runs down the canvas, so this points up and to the left.
// Dotting a lean with it gives about 1 for an edge facing the light and -1 for one facing away.
constexpr Point towardsLight{-0.62, -0.78};

PixelBox boxAround(const Outline& points, double margin) {
    const Area area = bounds(points).grown(margin + 1);
    // The right and bottom of a pixel box are exclusive, hence the extra 1 after rounding down.
    return {floorToInt(area.left()), floorToInt(area.top()), floorToInt(area.right()) + 1,
            floorToInt(area.bottom()) + 1};
}

/// Calls `visit(x, y, offset from the line, distance along it, its heading)` for the pixels near each stretch
/// of a line.
void forEachNear(const Outline& line, double reach, PixelBox limit, auto&& visit) {
    // Boxes of adjoining stretches overlap, so a pixel near a joint is visited more than once and
    // `visit` has to choose between the offers. Both visitors here keep a running best for each
    // pixel.
    double travelled = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Point from = line[i], heading = unit(line[i + 1] - from);
        const double span = length(line[i + 1] - from);
        boxAround({from, line[i + 1]}, reach).within(limit).forEach([&](int x, int y) {
            const Point here = Point{x + 0.5, y + 0.5} - from;
            // Clamping to the stretch measures pixels beyond an end from the end point itself,
            // which gives strokes round ends and round joints.
            const double along = std::clamp(dot(here, heading), 0.0, span);
            visit(x, y, here - heading * along, travelled + along, heading);
        });
        travelled += span;
    }
}

double lengthOf(const Outline& line) {
    double total = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) total += length(line[i + 1] - line[i]);
    return total;
}

/// A stroke in pixels: what it covers, and where in its cross-section each pixel lies.
struct Stroke {
    // `shares` has to stay first: members are built in the order they are declared, and the rest
    // take their box from it.
    Field shares, depth, leanX, leanY, across, along;

    Stroke(const Outline& spine, double startWidth, double endWidth, PixelBox limit)
        : shares(boxAround(spine, std::max(startWidth, endWidth) / 2 + 1).within(limit)),
          depth(shares.box(), -1e9f),
          leanX(shares),
          leanY(shares),
          across(shares),
          along(shares) {
        // The small addition avoids dividing by zero when the line has no length.
        const double total = lengthOf(spine) + 1e-9;
        const auto visit = [&](int x, int y, Point offset, double travelled, Point heading) {
            const double radius = mix(startWidth, endWidth, travelled / total) / 2;
            const double inward = radius - length(offset);
            // Where stretches overlap, the one in which the pixel lies deepest wins, so a joint is
            // covered once and not twice.
            if (inward <= depth(x, y)) return;
            depth(x, y) = inward;
            // A pixel centred on the edge is half covered. The cap at the full width makes
            // hairlines fainter instead of a whole pixel wide: at width 0.4 the centre would get
            // 0.7, but is held to 0.4.
            shares(x, y) = std::min(saturate(inward + 0.5), 2 * radius);
            leanX(x, y) = offset.x / radius;
            leanY(x, y) = offset.y / radius;
            across(x, y) = cross(heading, offset);
            along(x, y) = travelled;
        };
        forEachNear(spine, std::max(startWidth, endWidth) / 2 + 1, shares.box(), visit);
    }
};

// Stones are 16 units wide and 8.5 high, and each row is shifted by its own hash so that the
// upright joints do not line up. Every stone gets one random tone, a lighter top and dark joints
// along its bottom and right.
double courses(Point p) {
    const int row = floorToInt(p.y / 8.5);
    const double across = p.x / 16 + hash(row, 3), down = fraction(p.y / 8.5);
    const double joint = std::max(ease(0.72, 0.95, down), ease(0.86, 0.98, fraction(across)));
    return (hash(floorToInt(across), row) - 0.5) * 0.7 + 0.2 * ease(0.3, 0, down) - joint * 0.75;
}

double leaves(Point p) {
    const Cell leaf = cellAt(p / 5.5);
    return (leaf.id - 0.5) * 0.6 + dot(p / 5.5 - leaf.centre, towardsLight) * 0.7;
}

// The result is added to a tone before the ramp is read, so it may be negative. Twist ignores
// `mottle` and gives slanting bands between -0.27 and 0.18. Wood changes slowly along y, which
// draws its streaks out lengthwise.
double texture(const Finish& finish, Point p) {
    if (finish.grain == Grain::coursed) return courses(p) * finish.mottle;
    if (finish.grain == Grain::leafy) return leaves(p) * finish.mottle;
    if (finish.grain == Grain::twist) return std::abs(std::sin((p.y + p.x * 1.1) * 0.95)) * 0.45 - 0.27;
    const double level = finish.grain == Grain::wood
                             ? fbm(p.x * 0.8 + noise(p.y / 13, p.x / 9) * 1.5, p.y / 16, 3)
                             : fbm(p.x / 7 + 40, p.y / 7 + 40, 5);
    return (level - 0.5) * finish.mottle;
}

/// `place` is where the point lies in its piece: from -1 at the corner in shade to 1 at the lit one.
double toneOf(Grain grain, Point lean, double place) {
    // `bounce` is light thrown back onto the edge that faces away. With the default grain and
    // `place` 0, a surface facing the viewer gets 0.55, an edge towards the light about 0.80 and
    // one away from it about 0.11. Glass reverses the sign of `lit`, so its far side is the
    // brighter one, as if light had passed through.
    const double steep = std::min(1.0, dot(lean, lean)), lit = dot(lean, towardsLight);
    const double bounce = ease(0.62, 1, -lit);
    switch (grain) {
        case Grain::metal:
            return 0.56 + 0.58 * lit - 0.27 * steep * steep + 0.55 * bounce + 0.1 * place +
                   0.07 * std::sin(place * 7 + lit * 7);
        case Grain::glass: return 0.5 - 0.3 * lit - 0.36 * steep * steep * steep - 0.1 * place;
        default: return 0.55 + 0.42 * lit - 0.17 * steep * steep + 0.15 * bounce + 0.07 * place;
    }
}

Colour surfaceColour(const Finish& finish, Point lean, Point grain, double place) {
    const Colour body = finish.tones(toneOf(finish.grain, lean, place) + texture(finish, grain));
    // The highlight sits where the surface leans a little over halfway towards the light, and
    // falls off faster on glass. At 0.2 from its centre glass keeps about 0.17 of it, other grains
    // 0.45.
    const Point offGlint = lean - towardsLight * 0.55;
    const double glint = std::exp(-dot(offGlint, offGlint) * (finish.grain == Grain::glass ? 45 : 20));
    return lightened(body, Colour{1, 0.97, 0.88} * (glint * finish.gloss));
}

}  // namespace

Figurine Figurine::at(Point origin, double scale, double angle) const {
    const Point axis = polar(degrees(angle), scale);
    Figurine moved = *this;
    // The new transform goes on the right, so `origin`, `scale` and `angle` are read in this
    // figurine's own coordinates and calls can be chained to nest parts. Clips and light carry
    // over.
    moved.toPixels_ = toPixels_ * Transform{origin, axis, perpendicular(axis)};
    return moved;
}

Figurine Figurine::stretched(Point factors) const {
    Figurine changed = *this;
    changed.toPixels_ = toPixels_ * Transform{{}, {factors.x, 0}, {0, factors.y}};
    return changed;
}

Figurine Figurine::within(const Shape& shape) const {
    Figurine clipped = *this;
    // The clip is turned into pixels here, under the present transform, so a later `at` moves the
    // pieces but not the clip. Copies share the field, and further clips narrow it.
    clipped.clips_.push_back(std::make_shared<Field>(coverage(shape)));
    return clipped;
}

Figurine Figurine::tinted(Colour light) const {
    Figurine lit = *this;
    lit.light_ = light_ * light;
    return lit;
}

void Figurine::solid(const Shape& shape, const Finish& finish, double bevel) const {
    bevelled(shape, finish, bevel, Edge::rolled);
}

void Figurine::chiselled(const Shape& shape, const Finish& finish, double bevel) const {
    bevelled(shape, finish, bevel, Edge::faceted);
}

void Figurine::hollow(const Shape& shape, const Finish& finish, double bevel) const {
    bevelled(shape, finish, bevel, Edge::sunken);
}

void Figurine::rod(const Shape& spine, double startWidth, double endWidth, const Finish& finish) const {
    const double scale = toPixels_.scale();
    const Shape inPixels = spine.mapped(toPixels_);
    for (const Outline& contour : inPixels.contours()) {
        // The bar is built in pixels, so its leans need no `onCanvas`, while its grain is divided
        // by the scale to return to model units. Grain y runs along the bar, which makes wood
        // streaks and rope bands follow its bends.
        const Stroke bar(contour, startWidth * scale, endWidth * scale, canvas_->pixels());
        castShadow(bar.shares);
        shade(bar.shares, finish, [&](int x, int y) {
            return Spot{{bar.leanX(x, y), bar.leanY(x, y)}, Point{bar.across(x, y), bar.along(x, y)} / scale};
        });
    }
}

void Figurine::turned(const Shape& profile, const Finish& finish) const {
    const Outline& side = profile.contours().front();
    const Field shares = coverage(symmetric(side));
    castShadow(shares);
    shade(shares, finish, [&](int x, int y) {
        const Point p = local(x, y);
        // Finds the stretch of the profile level with this pixel. It needs at least two points,
        // with y growing from one to the next.
        size_t next = 1;
        while (next + 1 < side.size() && side[next].y < p.y) ++next;
        const Point from = side[next - 1], step = side[next] - from, heading = unit(step);
        const double radius = from.x + step.x * saturate((p.y - from.y) / (step.y + 1e-9));
        const double across = std::clamp(p.x / (radius + 1e-9), -1.0, 1.0);
        // An upright wall leans fully sideways at its rim. Where the profile widens downwards,
        // `heading.x` is positive and the surface leans up, most strongly in the middle.
        return Spot{
            onCanvas({across * std::abs(heading.y), -heading.x * 0.8 * std::sqrt(1 - across * across)}), p};
    });
}

void Figurine::ball(Point centre, double radius, const Finish& finish) const {
    const Field shares = coverage(disc(centre, radius));
    castShadow(shares);
    shade(shares, finish, [&](int x, int y) {
        const Point p = local(x, y);
        return Spot{onCanvas((p - centre) / radius), p};
    });
}

void Figurine::wash(const Shape& shape, Ink colour, double alpha, double soft) const {
    lay(coverage(shape, soft), [&](int, int) { return Paint{colour, alpha}; });
}

void Figurine::gradient(const Shape& shape, Point from, Ink first, Point to, Ink last) const {
    // Dividing by the squared length makes the dot product run from 0 at `from` to 1 at `to`: from
    // (0, 0) to (10, 0), a point at x = 5 gives 0.5. The two points must differ.
    const Point run = (to - from) / dot(to - from, to - from);
    lay(coverage(shape),
        [&](int x, int y) { return mix(first, last, saturate(dot(local(x, y) - from, run))); });
}

void Figurine::line(const Shape& lines, double width, Ink colour, double alpha) const {
    const double pixels = width * toPixels_.scale();
    const Shape inPixels = lines.mapped(toPixels_);
    for (const Outline& contour : inPixels.contours()) {
        // Each contour is laid separately, so translucent contours build up where they cross,
        // whereas one contour crossing itself does not.
        lay(Stroke(contour, pixels, pixels, canvas_->pixels()).shares, [&](int, int) {
            return Paint{colour, alpha};
        });
    }
}

void Figurine::engrave(const Shape& lines, double width) const {
    Figurine lip = *this;
    // The pale lip is shifted in pixels, away from the light, so it stays on the correct side
    // however the piece is turned. It goes down first because the dark groove must cover their
    // overlap.
    lip.toPixels_.origin = toPixels_.origin - towardsLight * (width * 0.8 * toPixels_.scale());
    lip.line(lines, width, 0xfff0d0, 0.35);
    line(lines, width, 0x140a04, 0.65);
}

void Figurine::glow(Point centre, double radius, Ink colour, double alpha) const {
    // Tinting by the reciprocal cancels `light_`, so a glow keeps its own colour in a dim scene.
    // This needs every channel of `light_` to be nonzero.
    tinted({1 / light_.r, 1 / light_.g, 1 / light_.b}).lay(coverage(disc(centre, radius)), [&](int x, int y) {
        return Paint{colour, alpha * squared(1 - squared(saturate(length(local(x, y) - centre) / radius)))};
    });
}

void Figurine::sparkle(Point centre, double radius) const {
    glow(centre, radius * 0.6, white, 0.6);
    wash(star(centre, radius, radius * 0.13, 4), white, 0.95);
}

void Figurine::picture(Canvas painting, Area into) const {
    // This drawing does not pass through `lay`, so the light is put on the painting beforehand.
    illuminate(painting, box(painting.area()), 0, light_);
    const Scope placed = canvas_->transformed(canvas_->toPixels().inverse() * toPixels_);
    draw(*canvas_, painting, into);
}

Point Figurine::onCanvas(Point lean) const {
    // Unit axes turn or mirror the lean without lengthening it, so a piece's scale does not alter
    // how steep it looks.
    return unit(toPixels_.xAxis) * lean.x + unit(toPixels_.yAxis) * lean.y;
}

Field Figurine::coverage(const Shape& shape, double soft) const {
    // The canvas expects its own present coordinates, so its transform is undone in advance.
    // Pieces therefore stay put even if that transform has changed since the figurine was made.
    const Transform toCanvas = canvas_->toPixels().inverse() * toPixels_;
    return canvas_->coverage(transformed(shape.merged(), toCanvas), soft * toCanvas.scale());
}

double Figurine::clipAt(int x, int y) const {
    double share = 1;
    // Clips multiply, so a pixel must lie in all of them; outside a clip's box it counts as 0, and
    // the field is not read there.
    for (const auto& clip : clips_)
        share *= clip->box().within({x, y, x + 1, y + 1}).empty() ? 0 : (*clip)(x, y);
    return share;
}

void Figurine::lay(const Field& shares, const std::function<Paint(int x, int y)>& pigment) const {
    shares.box().within(canvas_->pixels()).forEach([&](int x, int y) {
        const double share = shares(x, y) > 0.002 ? shares(x, y) * clipAt(x, y) : 0;
        if (share <= 0) return;
        const Paint paint = pigment(x, y);
        canvas_->blendPixel(x, y, {paint.colour * light_, paint.alpha * share});
    });
}

// Must run before the piece is painted, since it darkens whatever is already on the canvas. At
// scale 4 the reach is 3 pixels: the shape moves 1 right and 3 down, and the box grows by 9 to
// leave room for the shift and the blur.
void Figurine::castShadow(const Field& shares) const {
    const int reach = std::max(1, int(std::lround(toPixels_.scale() * 0.7)));
    Field spread(shares.box().grown(3 * reach));
    shares.box().forEach([&](int x, int y) { spread(x + reach / 2, y + reach) = shares(x, y); });
    spread.blur(reach);
    spread.box().within(canvas_->pixels()).forEach([&](int x, int y) {
        if (spread(x, y) < 0.01) return;
        const Paint under = canvas_->pixel(x, y);
        const Colour dimming = mix(white, {0.36, 0.3, 0.34}, spread(x, y) * clipAt(x, y));
        canvas_->setPixel(x, y, {under.colour * dimming, under.alpha});
    });
}

void Figurine::shade(const Field& shares, const Finish& finish,
                     const std::function<Spot(int x, int y)>& spotAt) const {
    const PixelBox& box = shares.box();
    const Area extent = Area::between({box.left, box.top}, {box.right, box.bottom});
    lay(shares, [&](int x, int y) {
        const Spot spot = spotAt(x, y);
        // Scaled to reach about 1 at the lit corner of the box: for a square of 100, the corner
        // offset (-50, -50) gives 70 * 3 / 200 = 1.05.
        const double place =
            dot(Point{x, y} - extent.centre(), towardsLight) * 3 / (extent.width + extent.height);
        return surfaceColour(finish, spot.lean, spot.grain, place);
    });
}

void Figurine::bevelled(const Shape& shape, const Finish& finish, double bevel, Edge edge) const {
    const Field shares = coverage(shape);
    const double reach = std::max(1.0, bevel * toPixels_.scale());
    // Starting at `reach` leaves pixels farther from every edge untouched, with a lean of 0, so
    // the middle of the piece is flat.
    Field nearest(shares.box(), reach), leanX(shares.box()), leanY(shares.box());
    const auto visit = [&](int x, int y, Point offset, double, Point) {
        const double distance = length(offset);
        if (distance >= nearest(x, y)) return;
        // A rolled edge is steepest at the outline and levels off inwards: with a reach of 10, a
        // pixel 2.5 away gets 0.75. A facet keeps 0.6 across its whole width.
        const double steepness = edge == Edge::faceted ? 0.6 : 1 - distance / reach;
        // `offset` runs from the outline to the pixel, so its sign has to change across the line.
        // Raised edges then lean outwards on both sides, and sunken ones lean inwards.
        const bool inward = (shares(x, y) > 0.5) == (edge == Edge::sunken);
        const Point lean = unit(offset) * (inward ? steepness : -steepness);
        nearest(x, y) = distance;
        leanX(x, y) = lean.x;
        leanY(x, y) = lean.y;
    };
    const Shape inPixels = shape.mapped(toPixels_);
    // The contours are walked one by one, not merged, because the lines that join merged contours
    // would be bevelled as if they were edges.
    for (const Outline& contour : inPixels.contours())
        forEachNear(closed(contour), reach, shares.box(), visit);
    for (Field* lean : {&leanX, &leanY}) {
        if (edge == Edge::faceted) {
            lean->blur(reach > 4 ? 1 : 0, 1);
        } else {
            lean->blur(int(reach / 7));
        }
    }
    if (edge != Edge::sunken) castShadow(shares);
    shade(shares, finish, [&](int x, int y) { return Spot{{leanX(x, y), leanY(x, y)}, local(x, y)}; });
}

}  // namespace art::model
