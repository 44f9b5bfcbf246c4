/*
 * Draws buildings in fixed design units, with the threshold at (0, 0) and y growing downwards, so
 * heights above ground are negative. A shared routine paints the design on a canvas of its own,
 * hazes it there and draws it scaled on to the caller's view. Small helpers supply walls,
 * battlements, roofs and windows, lit from the right. Later shapes cover earlier ones, so the
 * order of calls is what puts one part in front of another.
 */
#include "kit/landmarks.hpp"

#include "kit/roofs.hpp"
#include "kit/sky.hpp"
#include "kit/trees.hpp"
#include "paint/brushes.hpp"
#include "paint/compose.hpp"

namespace art {
namespace {

constexpr Ramp sunlitStone{0x3c3c54, 0x6c6260, 0xa88e68, 0xdcba7c, 0xfce4a8};
constexpr Colour gloom = rgb(0x241e28);

/// Paints a building, designed `designHeight` tall about (0, 0), apart from its surroundings and then veils
/// it.
void fromAfar(Canvas& c, Point foot, double height, double haze, double designHeight,
              const std::function<void(Canvas&)>& building) {
    // The extent spans one design height to either side, and from 1.17 above the threshold to 0.13
    // below. For the castle's 260 that is y from about -304 to 34, and whatever is drawn outside
    // is lost.
    const Area extent{0, -designHeight * 0.52, designHeight * 2, designHeight * 1.3};
    // The private canvas is half as fine again as the target at the final size, which helps thin
    // lines survive being shrunk.
    Canvas alone(extent, c.toPixels().scale() * height / designHeight * 1.5);
    building(alone);
    glaze(alone, box(extent), [&](Point p, Colour under) {
        // The veil is thickest at the foot: a haze of 0.5 mixes in 0.55 at the threshold and 0.4
        // at the full design height.
        return mix(under, summerHaze, haze * (1.1 + 0.3 * p.y / designHeight));
    });
    const Scope placed = c.at(foot, height / designHeight);
    draw(c, alone);
}

// Returns an offset to add to a tone, not a tone itself. It sums a shade for each block, a darker
// joint and broad weathering. Half a block of shift per row staggers the joints. Rows above ground
// are negative, so they are floored: with blocks 7 by 3.6, the point (10, -5) falls in row -2.
double courses(Point p, Point size) {
    const int row = floorToInt(p.y / size.y);
    const double x = p.x / size.x + row * 0.5;
    const bool joint = fraction(p.y / size.y) < 0.18 || fraction(x) < 0.09;
    return (hash(floorToInt(x), row) - 0.5) * 0.15 - joint * 0.08 + (fbm(p.x / 12, p.y / 40) - 0.5) * 0.3;
}

/// Courses of stone or tile, running from one tone on the left to another on the right.
void coursed(Canvas& c, const Outline& shape, double leftTone, double rightTone,
             const Ramp& ramp = sunlitStone) {
    const Area extent = bounds(shape);
    paint(c, shape, [&](Point p) {
        return ramp(mix(leftTone, rightTone, ease(extent.left(), extent.right(), p.x)) +
                    courses(p, {7, 3.6}));
    });
}

// `at` is the middle of the sill. The pale arch is slightly wider to the right and lower than the
// dark one painted over it, so a thin lit edge remains on those sides.
void slit(Canvas& c, Point at, double width, double height) {
    fill(c, arch(at.x - width / 2, at.x + width / 2 + 0.8, at.y - height, -width * 0.7, at.y + 1),
         sunlitStone(0.9));
    fill(c, arch(at.x - width / 2, at.x + width / 2, at.y - height, -width * 0.6, at.y), gloom);
}

// `top` is the foot of the gaps. Merlons rise 5 above it, and the wall runs down to 12 below the
// ground line.
void crenellated(Canvas& c, double x0, double x1, double top, double leftTone, double rightTone) {
    Outline parapet{{x1 + 2, top + 9}, {x0 - 2, top + 9}};
    const int merlons = std::max(2, int((x1 - x0) / 9));
    // A merlon fills 0.6 of the pitch, so dividing by the count less 0.4 brings the last one flush
    // with the parapet's end. From -30 to 30 there are 6 with a pitch of 11.43, and the last runs
    // from 25.14 to 32. The minimum of 2 keeps narrow walls from upsetting the division.
    const double pitch = (x1 - x0 + 4) / (merlons - 0.4);
    for (int i = 0; i < merlons; ++i) {
        const double x = x0 - 2 + i * pitch, end = x + pitch * 0.6;
        parapet.insert(parapet.end(), {{x, top}, {x, top - 5}, {end, top - 5}, {end, top}});
    }
    // The side shadow falls on whatever already stands to the left, so build from back to front.
    // The second shadow goes on the wall before the parapet that casts it.
    shadow(c, box(x0 - 9, top + 8, x0, 12), 3, 0.45);
    coursed(c, box(x0, top, x1, 12), leftTone, rightTone);
    shadow(c, box(x0, top + 8, x1, top + 13), 1.5, 0.55);
    coursed(c, parapet, leftTone + 0.05, rightTone + 0.05);
    for (double x = x0; x < x1; x += 4) fill(c, box(x, top + 8, x + 1.6, top + 12), sunlitStone(rightTone));
}

// `eave` is the middle of the roof's lower edge. Half the profile is drawn and then mirrored.
void pointedRoof(Canvas& c, Point eave, double width, double height, const Ramp& tiles) {
    const Outline side =
        curve({{0, -height}, {width * 0.24, -height * 0.42}, {width * 0.62, 0}, {0, width * 0.08}});
    const Outline cone = moved(symmetric(side), eave);
    shadow(c, box(eave.x - width / 2, eave.y, eave.x + width / 2, eave.y + 7), 2, 0.6);
    paint(c, cone, [&](Point p) {
        // Measures how far round the cone a point lies, against a half-width that grows from tip
        // to eave. The 1.05 leaves 0.05 at the tip, so the divisor stays above zero there.
        const double round = (p.x - eave.x) / (width * 0.6 * (1.05 + (p.y - eave.y) / height));
        return tiles(0.5 + round * 0.45 + courses(p, {4, 3}));
    });
}

void turret(Canvas& c, double x, double width, double top) {
    shadow(c, box(x - width * 0.9, top, x, 12), 3, 0.45);
    coursed(c, box(x - width / 2, top, x + width / 2, 12), 0.12, 0.85);
    coursed(c, box(x - width * 0.56, top, x + width * 0.56, top + 16), 0.15, 0.92);
    shadow(c, box(x - width / 2, top + 16, x + width / 2, top + 20), 1.5, 0.5);
    // Windows start 38 below the eave and stop near the ground: a top of -205 gets five, the last
    // at -31.
    for (double y = top + 38; y < -20; y += 34) slit(c, {x + 2, y}, 3.4, 7);
    pointedRoof(c, {x, top}, width * 1.1, width * 1.5, tones::terracotta);
    // The pole is 13 long and starts 11 above the apex, so it sinks 2 into the roof and leaves no
    // gap.
    const Point tip{x, top - width * 1.5 - 11};
    line(c, {tip, tip + Point{0, 13}}, 0.9, gloom);
    dab(c, tip + Point{3, 2}, tip + Point{-17, 4}, 6, tones::crimson(0.7), 1, 1.5);
}

void castleGate(Canvas& c, bool portcullisUp) {
    const Outline way = arch(-15, 15, -26, -15, 4);
    crenellated(c, -30, 30, -78, 0.55, 0.7);
    coursed(c, arch(-19, 19, -26, -19, 4), 0.8, 0.9);
    gradient(c, way, {0, -40}, {0, 4}, {0x18141c, 0x2c2428, 0x4c3c30});
    if (portcullisUp) gradient(c, arch(-9, 10, -19, -9, 2), {0, -28}, {0, 2}, {0xc8b488, 0xffe8b0, 0xd8b070});
    {
        const Scope within = c.clipped(way);
        // Raised, the grille ends at -30 and its points still show in the head of the arch.
        // Lowered, it reaches the sill. The lowest crossbar sits 4 above the ends of the uprights,
        // which leaves them as spikes, and the clip trims the rest to the opening.
        const double foot = portcullisUp ? -30 : 4;
        for (double x = -12.5; x < 15; x += 5) line(c, {{x, -42}, {x, foot}}, 1.3, rgb(0x9c8c78));
        for (double y = foot - 4; y > -42; y -= 6) line(c, {{-15, y}, {15, y}}, 1.1, rgb(0x847464));
    }
    fill(c, {{-6, -65}, {6, -65}, {6, -53}, {0, -48}, {-6, -53}}, tones::crimson(0.6));
    fill(c, {{-3, -62}, {3, -62}, {-3, -53}, {3, -53}}, tones::gold(0.75));
    // The towers come last because they overlap the ends of the gate wall by 7 on either side.
    for (const double x : {-36, 36}) {
        crenellated(c, x - 13, x + 13, -92, 0.14, 0.9);
        for (const double y : {-58, -28}) slit(c, {x + 1, y}, 3, 8);
    }
}

}  // namespace

void distantCastle(Canvas& c, Point foot, double height, double haze, bool portcullisUp) {
    // Painted from back to front: the long wall at -56 hides the feet of the keep, the hall and
    // the turrets behind it, then come the corner turrets, the gate and the ivy.
    fromAfar(c, foot, height, haze, 260, [&](Canvas& castle) {
        turret(castle, 34, 27, -205);
        turret(castle, -74, 20, -140);
        coursed(castle, box(40, -108, 112, 0), 0.5, 0.62);
        coursed(castle, {{36, -108}, {44, -134}, {106, -134}, {116, -108}}, 0.4, 0.7, tones::terracotta);
        crenellated(castle, -52, 24, -156, 0.42, 0.74);
        // The test on x separates the keep's windows, at -116, from those of the lower hall, at
        // -84.
        for (const double x : {-34, -14, 6, 62, 78, 94}) slit(castle, {x, x < 40 ? -116 : -84}, 6, 11);
        turret(castle, -52, 15, -172);
        crenellated(castle, -140, 140, -56, 0.5, 0.66);
        turret(castle, -138, 30, -94);
        turret(castle, 138, 32, -104);
        castleGate(castle, portcullisUp);
        for (const double x : {-112, -84, 96}) ivy(castle, {{x, 10}, {x + 4, -16}, {x - 2, -42}}, 22, 3);
    });
}

void distantWindmill(Canvas& c, Point foot, double height, double haze) {
    fromAfar(c, foot, height, haze, 150, [](Canvas& mill) {
        coursed(mill, {{-25, 4}, {-15, -84}, {15, -84}, {25, 4}}, 0.2, 1);
        slit(mill, {4, 0}, 10, 14);
        slit(mill, {2, -46}, 5, 6);
        coursed(mill, arch(-19, 19, -84, -22, -82), 0.15, 0.8, tones::oak);
        for (int i = 0; i < 4; ++i) {
            // Four sails a quarter turn apart share a hub at (3, -90). The scope undoes each turn
            // before the next, and the cloth lies to one side of its spar.
            const Scope sail = mill.at({3, -90}, 1, 0.6 + i * pi / 2);
            fill(mill, box(0, 14, 14, 66), rgb(0xf4e8cc), 0.92);
            for (double y = 14; y < 67; y += 6.5) line(mill, {{0, y}, {14, y}}, 0.7, tones::oak(0.4));
            line(mill, {{0, 0}, {0, 68}}, 2.2, tones::oak(0.25));
        }
    });
}

void distantChurch(Canvas& c, Point foot, double height, double haze, bool doorOpen) {
    fromAfar(c, foot, height, haze, 230, [&](Canvas& church) {
        coursed(church, box(20, -58, 112, 6), 0.45, 0.66);
        coursed(church, {{20, -56}, {20, -98}, {106, -98}, {118, -56}}, 0.35, 0.7, tones::roofSlate);
        shadow(church, box(20, -56, 112, -50), 2, 0.5);
        for (const double x : {56, 88}) slit(church, {x, -20}, 9, 18);
        coursed(church, box(-42, -140, -27, 6), 0.2, 0.26);
        coursed(church, box(-28, -140, 28, 6), 0.62, 0.76);
        for (const double y : {-96, -140}) coursed(church, box(-43, y - 2, 30, y + 2), 0.4, 0.95);
        for (const double x : {-9, 9}) slit(church, {x, -106}, 8, 16);
        pointedRoof(church, {-6, -142}, 62, 84, tones::roofSlate);
        fill(church, circle({0, -72}, 11), sunlitStone(0.92));
        fill(church, star({0, -72}, 9, 6, 8), rgb(0x3c4470));
        coursed(church, pointedArch(-18, 18, -26, -24, 4), 0.85, 0.95);
        const Outline doorway = pointedArch(-13, 13, -26, -18, 3);
        // The shut door is always painted. An open one is a dark gradient laid over it, with the
        // seam between the leaves drawn at zero strength.
        coursed(church, doorway, 0.4, 0.62, tones::crimson);
        if (doorOpen) gradient(church, doorway, {0, -40}, {0, 14}, {0x100c14, 0x201820, 0x8c6430});
        line(church, {{0, -42}, {0, 2}}, 0.8, gloom, doorOpen ? 0 : 1);
        ivy(church, {{-36, 6}, {-32, -30}, {-37, -76}}, 20, 3.4);
    });
}

void distantCottage(Canvas& c, Point foot, double height, double haze) {
    fromAfar(c, foot, height, haze, 200, [](Canvas& cottage) {
        gradient(cottage, box(-170, -100, 70, 6), {-170, 0}, {70, 0}, {0xc8b490, 0xf8e8c0});
        coursed(cottage, box(-170, -26, 70, 6), 0.4, 0.65);
        for (const double x : {-168, -112, -36, 68}) line(cottage, {{x, -96}, {x, -27}}, 6, tones::oak(0.35));
        coursed(cottage, arch(-26, 26, -50, -24, 4), 0.6, 0.8);
        fill(cottage, arch(-18, 18, -50, -16, 2), rgb(0x356a62));
        for (const double x : {-140, -74}) {
            fill(cottage, box(x - 22, -66, x + 22, -38), rgb(0x356a62));
            fill(cottage, box(x - 12, -66, x + 12, -38), rgb(0x242c38));
            foliage(cottage, {x, -36}, 17, 5, 5, {0x24402c, 0x40682e, 0xe0506c, 0xf58c98});
        }
        shadow(cottage, box(-170, -100, 70, -74), 6, 0.6);
        coursed(cottage, box(-104, -206, -76, -160), 0.3, 0.8);
        for (int i = 0; i < 7; ++i)
            wash(cottage, circle({-90 - i * i * 0.9, -208 - i * 3}, 4 + i), 5, white, 0.2);
        // The thatch follows the walls and the chimney because it has to hide the tops of the one
        // and the foot of the other. The dark dormer is then cut into it.
        thatch(cottage, curve({{-156, -176}, {-60, -172}, {44, -176}}),
               curve({{-186, -94}, {-60, -92}, {0, -102}, {50, -92}, {90, -94}}), 0.08);
        fill(cottage, arch(-92, -60, -124, -12, -120), gloom);
    });
}

}  // namespace art
