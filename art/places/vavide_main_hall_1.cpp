/*
 * Paints a single picture of a tall hall, where a turned stair climbs towards a gallery along the
 * back wall. The painter sets the view, marks the openings on the room, gathers room, stair,
 * gallery and furnishings in one solid and renders it once. The stair and the gallery share one
 * height, so the top step ends level with the gallery's floor.
 */
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "puzzles/knight_panels.hpp"

namespace art {
namespace {

constexpr Ramp stone{0x585054, 0x90847c, 0xbcb09c, 0xe0d4bc};
constexpr double galleryHeight = 3.06, galleryFront = 13;

void grandStair(Solid& s, Vec3 foot) {
    constexpr int steps = 17;
    // The climb is split evenly: 3.06 over 17 steps is 0.18 each, and the flight runs 3.655 along
    // the floor. Another number of steps changes that length but still ends at the gallery's
    // height.
    constexpr double rise = galleryHeight / steps, tread = 0.215;
    const Scope placed = s.at(foot, -0.5);
    const Material pale = marble(stone * grey(1.1)), carpet = cloth(tones::crimson * grey(1.2));
    stairs(s, 2.1, steps, rise, tread, pale);
    for (int i = 0; i < steps; ++i) {
        // Each piece covers the riser as well as the tread, 0.04 in front of the stone and 0.01
        // above it, so that the stone does not show through. The rod lies at the riser's foot, a
        // little further out.
        s.box({-0.6, rise * i, tread * i - 0.04}, {0.6, rise * (i + 1) + 0.01, tread * (i + 1)}, carpet);
        s.rod({-0.66, rise * i + 0.025, tread * i - 0.055}, {0.66, rise * i + 0.025, tread * i - 0.055},
              0.014, metal(tones::gold));
    }
    // Starting one step up and ending at the front of the last step gives sixteen rises over
    // sixteen treads, so the rail keeps the slope of the stair.
    for (const double x : {-1.0, 1.0})
        balustrade(s, {x, rise, 0}, {x, galleryHeight, tread * (steps - 1)}, pale);
}

void gallery(Solid& s, double back) {
    const Material pale = marble(stone * grey(1.1));
    s.box({-5, galleryHeight - 0.35, galleryFront}, {6, galleryHeight, back}, ashlar(0.7, 0.35, stone));
    s.box({-5, galleryHeight - 0.08, galleryFront - 0.08}, {6, galleryHeight + 0.01, galleryFront}, pale);
    balustrade(s, {-3.4, galleryHeight, galleryFront + 0.1}, {1.2, galleryHeight, galleryFront + 0.1}, pale);
    for (const double x : {-2.7, -0.9, 0.9})
        column(s, {x, 0, galleryFront + 0.2}, galleryHeight - 0.35, 0.17, pale);
}

void paintHall(Output& out) {
    Canvas c;
    c.view = {{300}, {0.28, 0.29, 0.38}, {sunFrom({0.12, 0.62, 1}, afternoonSun)}};
    const View& view = c.view;
    // Six picture points make five walls, counted from 0 at the left. Walls 1 and 3 run almost
    // straight away from the viewer, between y 462 and 400 with hardly a change in x, so the
    // openings and hangings go on 0, 2 and 4.
    Room room(view, {{-70, 570}, {295, 462}, {296, 400}, {790, 400}, {791, 462}, {1100, 570}}, 8);
    const Opening courtyard = room.doorway(0, {180, 345, 150, 330});
    const Opening bedroom = room.window(2, {690, 132, 92, 154}, Opening::pointed);
    const Opening onward = room.doorway(4, {905, 345, 150, 330});
    std::vector<Opening> windows;
    for (const double x : {365, 465, 565}) windows.push_back(room.window(2, {x, 70, 62, 150}));

    Solid s;
    const Material walls = ashlar(0.7, 0.36, stone);
    room.build(s,
               {walls, chequer(0.62, marble(stone * grey(1.1)), marble({0x141c24, 0x283840, 0x405458}), true),
                walls, 0.2});
    room.band(s, 0, 0.35, 0.05, marble(stone * grey(0.6)));
    for (const Opening& way : {courtyard, bedroom, onward}) surround(s, way, 0.26, stone);
    for (const Opening& window : windows) hallWindow(s, window, stainedGlass, stone);
    outlook(s, courtyard, 0.4, gardenGlimpse({180, 360, 220, 420}, 410));
    s.lamp(courtyard.plane.out(0.5).at({0, 1.5}), afternoonSun * 0.5, 1.8);
    passage(s, onward, 1.2, walls, firelight * 0.8);
    passage(s, bedroom, 2.4, walls, firelight);
    s.lamp(bedroom.plane.out(-0.6).at({0, 1.3}), firelight * 0.3, 1.2);
    // The bedroom's opening lies in the back wall, so its plane tells the gallery how deep to go.
    gallery(s, bedroom.plane.origin.z);
    grandStair(s, view.onGround({572, 446}));
    runner(s, {0.1, 0, 2.5}, view.onGround({570, 448}), 1.35);
    for (const double x : {296, 792}) column(s, view.onGround({x, 466}), 8, 0.2, marble(stone));
    for (const auto& [wall, at, emblem] :
         {std::tuple{0, Point{40, 40}, Emblem::hourglass}, {4, {1020, 20}, Emblem::lion}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        castleBanner(s, 0.6, 1.7, emblem);
    }
    for (const auto& [wall, at] : {std::pair{0, Point{185, 75}}, {4, {895, 75}}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        trophyOfArms(s, wall ? Emblem::crown : Emblem::tower, tones::crimson);
    }
    {
        const Scope placed = s.at(view.onGround({381, 468}));
        suitOfArmour(s, resized(knightPanelFace(), 48, 24));
    }
    pottedBay(s, view.onGround({40, 575}), 1.4);
    candelabrum(s, view.onGround({730, 455}), 1.5, 0.55);
    s.lamp({-0.7, 2.2, 7.6}, firelight * 0.3, 1.6);
    s.lamp({-1, 2, 13.6}, firelight * 0.25, 1.6);
    s.lamp({-0.3, 3.4, 6}, {0.95, 0.8, 0.6}, 3.6);
    render(c, s, {.haze = rgb(0x585068), .hazePerMetre = 0.025, .sunbeams = 0.075});
    motes(c, {450, 260, 340, 320}, 80, rgb(0xfff0c8));
    out.background("images/scenes/scene_vavide_main_hall_1.jpg", c);
    out.review("vavide_main_hall_1",
               {{600, 256, 240, 358}, {180, 310, 220, 450}, {900, 310, 260, 450}, {380, 360, 90, 210}});
}

const Place mainHall{"vavide_main_hall_1", paintHall};

}  // namespace
}  // namespace art
