// What helps the player through the maze: the trail, its arrows, and the bubble that points to the way out.
#include "places/maze/route_guide.hpp"

#include "kit/path.hpp"
#include "kit/sky.hpp"
#include "paint/paint.hpp"

namespace art::maze {
namespace {

// Writes the arrows and the exit bubble as pictures of their own through the registered Place,
// while glowingTrail paints onto the canvas that its caller hands over. Arrow and trail share this
// colour, so they read as one guide.
constexpr Colour trailLight = rgb(0x50f0e0);

/// Lies on the ground, so it is foreshortened and narrows away from the viewer.
Canvas arrow(double heading) {
    Canvas c = Canvas::centred(150, 110);
    Outline shape = turned({{52, 0}, {4, -44}, {4, -18}, {-46, -18}, {-46, 18}, {4, 18}, {4, 44}}, heading);
    // y grows downwards, so a point at y = 44 is widened by 1.132 and one at y = -44 narrowed to
    // 0.868. Coming after the turn, this gives the four headings the same perspective.
    for (Point& p : shape) p = {p.x * (1 + p.y * 0.003), p.y * 0.64};
    wash(c, scaled(shape, {1.12, 1.15}), 10, trailLight, 0.8);
    for (const double drop : {5.0, 2.5, 0.0}) line(c, closed(moved(shape, {0, drop})), 5, rgb(0x0c4450));
    cushion(c, shape, 5, {0xc08820, 0xf8d868, 0xfff4c0, 0xffffff}, 0.03);
    return c;
}

Canvas exitTooltip() {
    Canvas c = Canvas::centred(860, 400, 1);
    const Outline bubble = path(
        "M-320 -112 L250 -112 L404 -170 L330 -104 Q350 -96 350 -76 L350 124 Q350 154 320 154 L-320 154 "
        "Q-350 154 -350 124 L-350 -82 Q-350 -112 -320 -112");
    fill(c, bubble, black);
    line(c, closed(bubble), 3, tones::gold(0.8));
    return c;
}

void paintGuide(Output& out) {
    for (int quarter = 0; const std::string way : {"right", "down", "left", "up"})
        out.picture("images/objects/obj_maze_arrow_" + way + ".png", arrow(quarter++ * pi / 2));
    out.picture("images/objects/obj_tooltip_top_right.png", exitTooltip());
}

const Place guide{"maze_guide", paintGuide};

}  // namespace

void glowingTrail(Canvas& c, const Outline& route) {
    const Plane ground = c.view.ground();
    const Outline spine = resampled(route, 0.06);
    wash(c, ground(ribbon(spine, 0.5, 0.5)), 18, rgb(0x10b8c0), 0.7);
    wash(c, ground(ribbon(spine, 0.14, 0.14)), 7, trailLight, 0.9);
    for (int strand = 0; strand < 3; ++strand) {
        Outline thread = spine;
        // The twist advances per point, so the spacing of `spine` sets its length: a full turn
        // takes about 48 points.
        for (int i = 0; Point & p : thread) p = p + polar(i++ * 0.13 + strand * 2.1, 0.14);
        wash(c, ground(ribbon(thread, 0.016, 0.016)), 0.8, rgb(0xe8fff8), 0.85);
    }
    for (const Point p : spine) {
        // At 7 m a point has an even chance of a spark; from 3.5 m inwards it is certain.
        if (!c.random.chance(3.5 / p.y)) continue;
        const Point at = c.view.project(Vec3{p.x, squared(c.random()) * 0.7, p.y});
        sunSpecks(c, {at, 200 / p.y, 10}, 1, rgb(0xb0fff4));
    }
}

}  // namespace art::maze
