// What lies behind the other screens. They stay dark and calm where the white texts go.
#include "interface/fittings.hpp"
#include "interface/main_menu.hpp"
#include "interface/writing_table.hpp"

namespace art::model {
namespace {

// Brightness falls with distance from the scene's centre: 0.72 in the middle, about 0.14 at 640
// units out. The noise is lowered by a half before it is scaled, so that it can darken the cloth
// as well as lighten it.
Canvas darkCloth(const Ramp& dye) {
    Canvas c;
    paint(c, box(c.area()), [&](Point p) {
        return dye(0.72 - length(p - wholeScene.centre()) / 1100 + (fbm(p.x / 90, p.y / 90, 6) - 0.5) * 0.35);
    });
    c.grade = {.vignette = 0.5, .wobble = 0};
    return c;
}

// The radius grows with the number of teeth, so the tooth spacing is the same on each wheel and
// wheels of different sizes can mesh. The spokes come first because rim and hub cover their ends:
// with 20 teeth the radius is 80, the spokes reach 58 and the rim begins at 54.
void clockWheel(const Figurine& f, int teeth, const Finish& metal) {
    const double radius = teeth * 4.0;
    for (int spoke = 0; spoke < 6; ++spoke)
        f.at({0, 0}, 1, spoke * 60)
            .solid(taper(segment({0, 0}, {0, 22 - radius}), radius * 0.17, radius * 0.08), metal, 3);
    f.solid(cog({0, 0}, radius + 7, radius - 7, teeth) + disc({0, 0}, radius - 26), metal, 3);
    f.engrave(disc({0, 0}, radius - 16), 1.2);
    f.solid(disc({0, 0}, radius * 0.22), metal, 5);
    f.ball({0, 0}, radius * 0.08, finish::ruby);
}

Canvas clockwork() {
    Canvas c = darkCloth({0x040c10, 0x0c242c, 0x1c4850});
    const Figurine deep = Figurine(c).tinted({0.17, 0.27, 0.32}),
                   near = Figurine(c).tinted({0.5, 0.48, 0.44});
    // Wheels that mesh stand about the sum of their radii apart: 256 + 120 = 376 here, against a
    // distance of about 378 to the next one. If one is moved or resized, its neighbours must
    // follow.
    clockWheel(deep.at({470, 390}), 64, finish::brass);
    clockWheel(deep.at({812, 230}, 1, 4), 30, finish::steel);
    clockWheel(deep.at({150, 210}, 1, 2), 28, finish::steel);
    clockWheel(near.at({10, 660}, 1, 12), 44, finish::brass);
    clockWheel(near.at({258, 752}, 1, 3), 22, finish::copper);
    clockWheel(near.at({-20, 404}, 1, 7), 20, finish::bronze);
    clockWheel(near.at({730, 790}, 1, 20), 34, finish::bronze);
    clockWheel(near.tinted(grey(0.6)).at({1000, 20}, 1, 20), 36, finish::brass);
    return c;
}

Canvas starChart() {
    Canvas c = darkCloth({0x060818, 0x142044, 0x2c4470});
    const Figurine f = Figurine(c).at(wholeScene.centre());
    for (const double radius : {250.0, 400.0, 420.0, 470.0, 590.0})
        line(c, circle(wholeScene.centre(), radius), 1.4, tones::gold(0.6), 0.25);
    // Ticks stand 3 degrees apart. Each tenth runs on to the 470 ring, which makes twelve long
    // ones.
    for (int tick = 0; tick < 120; ++tick)
        f.line(segment(around(tick * 3, 400), around(tick * 3, tick % 10 ? 420 : 470)), 1.2, 0xe0b050, 0.25);
    for (int point = 0; point < 150; ++point) {
        const double size = c.random(1.5, 6);
        fill(c, star(c.random.in(wholeScene), size, size * 0.25, 4), rgb(0xfff0c0), c.random(0.1, 0.45));
    }
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        clockWheel(f.tinted(grey(0.42)).at(side * Point{520, 400}), 28, finish::brass);
    }
    return c;
}

Canvas albumTable() {
    Canvas c = tableTop();
    const Figurine f(c);
    for (const Point at :
         {Point{30, 330}, Point{60, 620}, Point{1000, 150}, Point{990, 450}, Point{950, 730}}) {
        postcard(f.at(at, 2, hash(int(at.y), 1) * 70 - 35));
    }
    // Table and cards are dimmed before the panel and its shadow go on, so that the panel keeps a
    // tint of its own. It spans x 112 to 912 and hides the inner ends of the cards.
    illuminate(c, box(c.area()), 0, grey(0.7));
    shadow(c, box(128, -20, 920, 790), 14, 0.8);
    f.tinted(grey(0.7)).solid(rounded({512, 384}, 800, 900, 0), tealEnamel, 6);
    stitches(f, "M 122 0 L 122 768 M 902 0 L 902 768", 10);
    return c;
}

void paintBackdrops(Output& out) {
    out.background("images/scenes_core/scene_settings.jpg", clockwork());
    out.background("images/scenes_core/scene_howtoplay.jpg", starChart());
    out.background("images/scenes_core/scene_postcards.jpg", albumTable());
    out.background("images/scenes_core/scene_thank_you.jpg", valleyAtSunset());
}

const Place backdrops{"backdrops", paintBackdrops};

}  // namespace
}  // namespace art::model
