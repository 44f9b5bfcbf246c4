// The hall with the fireplace whose back wall lifts.
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "puzzles/fireplace_buttons.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::honeyStone;
constexpr Ramp silk{0x0c2024, 0x1c4044, 0x306460, 0x589078};
// An Area is its centre, then its width and height, so this one spans x 142 to 274 and y 268 to
// 380. The opening in hall, the slab in fireback and the outlines of both fireplace cut-outs take
// it from here; the picture areas given to those cut-outs must be moved by hand.
constexpr Area fireplaceArea{208, 324, 132, 112};

struct State {
    bool rightOpen = false, backOpen = false, solved = false;
};

Material damask() {
    const Canvas fleur = device(Emblem::fleur, rgb(0x789860));
    return [pattern = pictured(resized(fleur, 24, 24), {0.2, 0.2, 0.26, 0.26}, cloth(silk))](Point p) {
        // Every other row moves half a tile sideways. At (0.1, 0.5) the row is 1 and the shift
        // 0.5, so x becomes fraction(0.75) and the pattern is read at (0.3, 0.1). The emblem, 0.26
        // wide in a 0.4 tile, keeps 0.07 clear of the tile's edges.
        const double shift = floorToInt(p.y / 0.4) * 0.5;
        return pattern(Point{fraction(p.x / 0.4 + shift), fraction(p.y / 0.4)} * 0.4);
    };
}

void chimneyPiece(Solid& s, const Opening& mouth) {
    const Scope placed = s.on(mouth.plane);
    const Material pale = marble(stone * grey(1.1));
    // In the mouth's plane x runs from its middle, y from its foot, and negative z comes out into
    // the room. The floor is therefore at -sill, where the breast and both hearth steps begin.
    const double half = mouth.width / 2, sill = mouth.plane.origin.y;
    s.slab(withHole(box(-half - 0.32, -sill, half + 0.32, 4.5), mouth.outline()), -0.06, 0,
           ashlar(0.45, 0.25, stone));
    s.box({-half - 0.4, -sill, -0.75}, {half + 0.4, -sill / 2, 0}, pale);
    s.box({-half - 0.3, -sill, -0.42}, {half + 0.3, -0.004, 0}, pale);
    for (const double side : {-1, 1})
        column(s, {side * (half + 0.17), 0, -0.17}, mouth.height + 0.02, 0.08, pale);
    s.box({-half - 0.36, mouth.height + 0.02, -0.3}, {half + 0.36, mouth.height + 0.13, 0}, pale);
    for (const double side : {-1, 1}) candlestick(s, {side * (half + 0.2), mouth.height + 0.13, -0.18}, 0.28);
    s.lamp({0.2, mouth.height + 0.6, -1}, firelight * 0.4, 1.4);
    const Scope above = s.at({0, 2.75, -0.06});
    trophyOfArms(s, Emblem::bell, tones::crimson);
}

void sittingCorner(Solid& s, const View& view) {
    {
        const Scope placed = s.at({0.5, 0, 5});
        rug(s, 2.4, 2.8, tones::crimson * grey(0.8));
    }
    for (const auto& [foot, turn] : {std::pair{Point{205, 735}, 2.3}, {{660, 470}, -0.5}}) {
        const Scope placed = s.at(view.onGround(foot), turn, foot.y > 600 ? 0.8 : 1);
        chair(s, tones::oak, tones::crimson);
    }
    const Scope placed = s.at(view.onGround({945, 790}), -0.3);
    table(s, {0.75, 0.55, 0.55}, tones::oak);
    bookPile(s, {-0.1, 0.55, 0}, 2);
    goblet(s, {0.15, 0.55, 0.15}, 0.15, metal(tones::gold));
}

Solid hall(const View& view, State state) {
    // Four floor points make three walls, numbered from 0 at the left. fireback repeats the two
    // points of wall 1, so a change here must be made there too, or the slab leaves its opening.
    Room room(view, {{-50, 640}, {108, 415}, {700, 415}, {1080, 600}}, 4.6);
    const Opening left = room.doorway(0, {42, 340, 88, 370});
    const Opening fireplace = room.window(1, fireplaceArea, Opening::square);
    const Opening back = room.doorway(1, {503, 305, 132, 222});
    const Opening right = room.doorway(2, {830, 325, 165, 330});
    const Opening windows[]{room.window(1, {362, 165, 62, 220}), room.window(1, {642, 165, 62, 220})};
    Solid s;
    const Material walls = ashlar(0.5, 0.28, stone);
    // build is handed no openings, so it can know only of those already asked of the room; keep
    // the doorways and windows above it.
    room.build(s, {damask(), chequer(0.5, planks(0.125, tones::oak), planks(0.125, tones::oak, false)), walls,
                   0.05});
    room.band(s, 0, 1.1, 0.03, panelling(0.42, 0.55, tones::oak));
    room.band(s, 1.1, 1.16, 0.05, metal(tones::brass));
    room.joists(s, 1.5, 0.55, timber(tones::oak));
    for (const Opening& way : {left, back, right}) architrave(s, way, 0.2, marble(stone));
    for (const Opening& window : windows) hallWindow(s, window, paleGlass, stone);
    passage(s, left, 0.3, walls, {0.5, 0.6, 0.8});

    chimneyPiece(s, fireplace);
    recess(s, fireplace, 2.2, masonry(0.35, 0.2, stone));
    s.lamp(fireplace.plane.out(-1.5).at({0.2, 0.6}), {2, 1.5, 0.4}, 0.8);
    recess(s, back, 3, walls);
    {
        const Scope tower = s.on(back.plane.out(-0.9));
        stairs(s, back.width, 9, 0.18, 0.24, rock(stone));
        s.lamp({0.2, 1.8, -0.1}, {1, 1.15, 1.4}, 1.2);
    }
    passage(s, right, 1, walls, {1.5, 1, 0.8});
    {
        const Scope hung = onWall(s, room.wall(1), {503, 108});
        framedPicture(s, 1.1, 0.75, valleyPicture());
    }
    {
        const Scope hung = onWall(s, room.wall(2), {835, 75});
        trophyOfArms(s, Emblem::crown, tones::crimson);
    }
    candelabrum(s, view.onGround({985, 590}), 1.45, 0.5);
    sittingCorner(s, view);
    s.lamp({0.4, 3, 5.4}, {0.9, 0.75, 0.55}, 3);

    plaque(s, room.wall(1), {207, 208, 126, 90}, 0.12, fireplaceButtonsFace(state.solved), rock(stone));
    door(s, back, {.swing = state.backOpen ? 1.45 : 0});
    door(s, right,
         {.make = Door::panelled,
          .wood = tones::oak * Colour{1.2, 0.8, 0.75},
          .hinge = Door::right,
          .swing = state.rightOpen ? 1.3 : 0});
    return s;
}

Solid fireback(const View& view) {
    const Opening mouth = openingOn(view.wallBetween({108, 415}, {700, 415}), fireplaceArea, Opening::square);
    Solid s;
    const Scope placed = s.on(mouth.plane);
    // The sheet lies 0.12 behind the wall's face and the iron plate fills 0.09 to 0.12, so the
    // plate stands 0.03 proud of the bricks.
    s.sheet(mouth.outline(), 0.12, ashlar(0.22, 0.09, terracotta * grey(0.85)));
    const Material iron = metal(tones::iron * grey(1.1), 0.2);
    s.slab(arch(-0.33, 0.33, 0.55, 0.25), 0.09, 0.12,
           pictured(device(Emblem::flame, rgb(0xa89070)), {0, 0.4, 0.5, 0.5}, iron));
    return s;
}

void paintHall(Output& out) {
    const std::string object = "images/objects/obj_vavide_main_hall_2_",
                      scene = "images/scenes/scene_vavide_main_hall_2.jpg";
    Canvas c;
    c.view = {{250, 1.6, 900, 430}, {0.28, 0.29, 0.36}, {sunFrom({0.2, 0.7, 1}, afternoonSun)}};
    // The state is captured by value because the returned painter outlives this call. The view is
    // read from the canvas being painted, so c.view must be set before the first use.
    const auto inState = [](State state) {
        return [=](Canvas& s) { render(s, hall(s.view, state), {.sunbeams = 0.09}); };
    };
    inState({})(c);
    out.background(scene, c);

    // The hall joins as an unseen solid and is rendered with the fireback onto a layer of its own,
    // so the cut-out shows the slab without the walls around it.
    Solid lifting = hall(c.view, {}).unseen();
    lifting.add(fireback(c.view));
    Canvas wall = c.layer();
    render(wall, lifting);
    out.cutOut(object + "fireplace_door.png", wall, {206, 319, 150, 130}, box(fireplaceArea));
    // The wall above y 268, taken from the finished scene, to lie over the slab as it rises. The
    // slab is 112 high and the review below lifts it from 319 to 200, by 119, which puts it at y
    // 149 to 261: clear of the opening, and inside the mask's 132 to 268.
    out.cutOut(object + "fireplace_mask.png", c, {206, 242, 170, 220}, box(0, 0, 400, fireplaceArea.top()));
    out.review("vavide_main_hall_2", {{215, 330, 150, 120},
                                      {210, 200, 150, 100},
                                      {60, 360, 110, 512},
                                      {830, 330, 220, 400},
                                      {500, 300, 190, 230}});

    // Each picture starts again from the closed hall and changes one thing, and the three areas do
    // not overlap: x 719 to 939 here, 418 to 588 for the back door, 137 to 277 for the buttons.
    // They can therefore lie on the scene together.
    repaint(out, object + "right_door_open.jpg", c, {829, 341, 220, 440}, inState({.rightOpen = true}));
    repaint(out, object + "back_door_open.jpg", c, {503, 304, 170, 260}, inState({.backOpen = true}));
    repaint(out, object + "puzzle_completed.jpg", c, {207, 212, 140, 106}, inState({.solved = true}));
    out.review("vavide_main_hall_2_open", {},
               {{scene},
                {object + "right_door_open.jpg"},
                {object + "back_door_open.jpg"},
                {object + "fireplace_door.png", Point{206, 200}, 0, 0.8},
                {object + "fireplace_mask.png"},
                {object + "puzzle_completed.jpg"}});
}

const Place mainHall{"vavide_main_hall_2", paintHall};

}  // namespace
}  // namespace art
