/*
 * Builds ornament for a Relief: outlines are computed, then mounted, raised, sunk or grooved, and
 * the crack also darkens the pigment. The larger patterns are put together from the smaller ones,
 * so a new proportion in moulding, rosette or rivet shows in the vines, borders and flourishes
 * that call them. Repeating patterns take their sizes as fractions of one width or radius, and fit
 * a whole number of repeats into the length given. The marks of age draw their chance from a
 * generator seeded by position, so the same place gives the same marks.
 */
#include "kit/ornament.hpp"

#include "kit/path.hpp"

namespace art {

void moulding(Relief& r, const Outline& path, double width, const Stuff& stuff) {
    Outline spine = resampled(path, 1);
    // A rim laps over its own start, to leave no joint.
    if (spine.size() > 2 && length(path.front() - path.back()) < 0.01)
        spine.insert(spine.end(), {spine[0], spine[1]});
    r.mount(ribbon(spine, width, width), stuff, width * 0.65, width / 2);
}

void beading(Relief& r, const Outline& path, double radius, const Stuff& stuff) {
    for (const Point bead : resampled(path, radius * 2.5)) rivet(r, bead, radius, stuff);
}

void ropework(Relief& r, const Outline& path, double width, const Stuff& stuff) {
    const Outline knots = resampled(path, width * 0.8);
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        // Each strand is centred on its knot and runs 0.85 widths either way, aslant by 0.7
        // radians. That covers about 1.3 widths along the line against a step of 0.8, so
        // neighbours overlap like twisted rope.
        const Point slant = turned(unit(knots[i + 1] - knots[i]), 0.7) * (width * 0.85);
        r.mount(leafShape(knots[i] - slant, knots[i] + slant, width * 0.3), stuff, width * 0.45, width * 0.3);
    }
}

void vineScroll(Relief& r, Point from, Point to, double width, const Stuff& stuff) {
    // The width sets the count and the stride then stretches to fit: 250 long and 40 wide gives 6
    // waves of 41.7 each.
    const int waves = std::max(2, int(length(to - from) / width));
    const Point stride = (to - from) / waves, across = perpendicular(unit(stride)) * width;
    Outline stem;
    // Ten samples make half a turn of the sine, so the stem crosses the middle line at each fork
    // and bulges to alternate sides.
    for (int i = 0; i <= waves * 10; ++i) {
        stem.push_back(from + stride * (i / 10.0) + across * (0.27 * std::sin(i * pi / 10)));
    }
    moulding(r, stem, width * 0.12, stuff);
    for (int i = 0; i < waves; ++i) {
        // In even waves the stem bulges towards `across`, so the leaf takes the other side; odd
        // waves swap both. The berry sits a little to the stem's side of the middle line.
        const Point fork = from + stride * i, side = across * (i % 2 ? 1 : -1);
        r.mount(leafShape(fork + stride * 0.08, fork + stride * 0.8 + side * 0.38, width * 0.17), stuff,
                width * 0.13, width * 0.1);
        rivet(r, fork + stride * 0.58 - side * 0.05, width * 0.075, stuff);
    }
}

void vineBorder(Relief& r, Area outer, double width, const Stuff& stuff) {
    r.raise(withHole(box(outer), box(outer.grown(-width))), -width * 0.09, 2);
    for (const Area edge : {outer, outer.grown(-width)}) moulding(r, closed(box(edge)), width * 0.15, stuff);
    // The outline must be closed, because the fourth side reads corners[4].
    const Outline corners = closed(box(outer.grown(-width / 2)));
    for (size_t i = 0; i < 4; ++i) {
        // The vine stops half a width short of each corner, which leaves room for a rosette of
        // radius 0.44 widths.
        const Point inset = unit(corners[i + 1] - corners[i]) * (width * 0.5);
        vineScroll(r, corners[i] + inset, corners[i + 1] - inset, width * 0.85, stuff);
        rosette(r, corners[i], width * 0.44, stuff);
    }
}

void meander(Relief& r, Point from, Point to, double width, const Stuff& stuff) {
    const int keys = std::max(1, int(length(to - from) / width));
    const Point stride = (to - from) / keys, across = perpendicular(unit(stride)) * width;
    // The key is drawn in a cell 10 units square. It starts and ends at height 4, so each key
    // meets the next without a gap.
    const Outline key = path("M0 4 L0 -4 L7.5 -4 L7.5 1.4 L4.4 1.4 L4.4 -1.2 L2.6 -1.2 L2.6 4 L10 4");
    for (int i = 0; i < keys; ++i) {
        moulding(r, transformed(key, {from + stride * i, stride / 10, across / 10}), width * 0.12, stuff);
    }
}

void wreath(Relief& r, Point centre, double radius, double width, const Stuff& stuff) {
    // The count is rounded down and the step widened to close the ring: radius 100 and width 20
    // give 31 pairs of leaves. Tips reach 1.15 steps on, over the start of the next pair.
    const int leaves = int(2 * pi * radius / width);
    const double step = 2 * pi / leaves;
    for (int i = 0; i < leaves; ++i) {
        for (const double side : {-0.5, 0.5}) {
            const Point tip = centre + polar((i + 1.15) * step, radius + side * width);
            r.mount(leafShape(centre + polar(i * step, radius), tip, width * 0.2), stuff, width * 0.2,
                    width * 0.16);
        }
    }
}

void rosette(Relief& r, Point centre, double radius, const Stuff& stuff, int petals) {
    for (int i = 0; i < petals; ++i) {
        const Point way = polar(i * 2 * pi / petals - pi / 2, radius);
        r.mount(leafShape(centre + way * 0.15, centre + way, radius * 1.8 / petals), stuff, radius * 0.2,
                radius * 0.16);
    }
    // Petals start at 0.15 of the radius, so a boss of 0.24 overlaps their inner ends.
    rivet(r, centre, radius * 0.24, stuff);
}

void flourish(Relief& r, Point centre, double width, const Stuff& stuff, double turn) {
    for (const double side : {-1, 1}) {
        // The curls are drawn in a space reaching 100 units to one side, and a negative `side`
        // mirrors them. At width 300 a unit is 1.5, so the outermost tip lands 150 from the
        // centre. The scope has to last through the mounts below.
        const Scope placed = r.pigment.at(centre, Point{side, 1} * (width / 200), turn);
        for (const char* curl : {"M4 4 C24 12 30 -16 50 -14 C66 -12 64 8 52 7 C44 6 45 -4 52 -3",
                                 "M30 -2 C44 22 66 18 76 4 C82 -4 92 -2 90 5"}) {
            r.mount(ribbon(path(curl), 5.5, 3), stuff, 4, 2.5);
        }
        r.mount(leafShape({8, 0}, {30, -17}, 5), stuff, 4, 3);
        r.mount(leafShape({72, 10}, {100, 13}, 4.5), stuff, 4, 3);
        r.mount(leafShape({66, -2}, {82, -15}, 4), stuff, 4, 3);
    }
    rosette(r, centre, width * 0.06, stuff, 6);
}

void rivet(Relief& r, Point centre, double radius, const Stuff& stuff) {
    r.mount(circle(centre, radius), stuff, radius, radius);
}

void cornerRivets(Relief& r, Area area, double radius, const Stuff& stuff) {
    for (const Point corner : box(area)) rivet(r, corner, radius, stuff);
}

void gem(Relief& r, Point centre, double radius, Colour colour) {
    r.mount(circle(centre, radius * 1.3), stuff::gold(), radius * 0.35, radius * 0.2);
    // Light that enters at the top gathers at the bottom.
    r.inlay(circle(centre, radius), {[=](Point p) {
                // The glow is full at a point right of and below the centre, and fades out one
                // radius away from it.
                const double fire = ease(1, 0, length((p - centre) / radius - Point{0.25, 0.35}));
                return Texel{lightened(colour * (0.4 + fire * 1.1), colour * (fire * 0.6)), 0, 1.6};
            }});
    r.model(circle(centre, radius),
            [=](Point p) { return radius * 0.5 * (0.8 - squared(length(p - centre) / radius)); });
}

void fieldedPanel(Relief& r, Area area, double depth) {
    r.raise(box(area), -depth, 3);
    // The middle regains 0.7 of the depth: sunk by 6 and raised by 4.2, it stays 1.8 below the
    // surround.
    r.raise(box(area.grown(-depth * 1.6)), depth * 0.7, depth * 1.6);
}

void crack(Relief& r, Point from, double heading, double length) {
    Random random(int(from.x * 3 + from.y));
    Outline course{from};
    // Each step turns from `heading` itself, not from the step before, so the crack wavers without
    // curling back. Steps are 4 to 11 long but count as 7, so `length` is only approximate.
    for (double gone = 0; gone < length; gone += 7) {
        course.push_back(course.back() + polar(heading + random(-0.9, 0.9), random(4, 11)));
    }
    r.raise(ribbon(course, 3.4, 0.5), -4, 1);
    fill(r.pigment, ribbon(course, 1.8, 0.2), black, 0.45);
}

void runes(Relief& r, Point from, double width, double height) {
    Random random(int(from.x + from.y));
    // A rune takes 0.85 heights and its twigs reach 0.45, which keeps it clear of the next stave.
    // Skipped places read as gaps between words.
    for (double x = from.x; x < from.x + width; x += height * 0.85) {
        if (random.chance(0.15)) continue;
        r.groove({{x, from.y}, {x, from.y + height}}, height * 0.14, 2.4);
        for (int twig = 0; twig < 2; ++twig) {
            const Point fork{x, from.y + random(0.05, 0.6) * height};
            r.groove({fork, fork + Point{0.45, random(-0.2, 0.4)} * height}, height * 0.12, 2.2);
        }
    }
}

Outline numeral(int number, Point centre, double size) {
    static constexpr std::array names{"I",   "II",   "III", "IV", "V",  "VI",
                                      "VII", "VIII", "IX",  "X",  "XI", "XII"};
    // `at` throws std::out_of_range outside 1 to 12; zero wraps to a huge index and is caught too.
    return textShape(names.at(size_t(number - 1)), centre, {.font = "Noto Serif Bold", .size = size});
}

std::vector<Point> gridAbout(Point centre, int columns, int rows, Point spacing) {
    std::vector<Point> places;
    PixelBox{0, 0, columns, rows}.forEach([&](int column, int row) {
        // Half steps keep the grid centred for even counts: 4 columns 10 apart stand at -15, -5, 5
        // and 15.
        places.push_back(centre + Point{column - (columns - 1) / 2.0, row - (rows - 1) / 2.0} * spacing);
    });
    return places;
}

}  // namespace art
