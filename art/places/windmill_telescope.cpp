// The castle's hedge maze seen from the windmill through the telescope, cell for cell as it is laid out,
// and the same view once the way through it shines.
#include "kit/interior.hpp"
#include "places/maze/hedges.hpp"
#include "places/maze/route_guide.hpp"
#include "tables/maze_grid.hpp"

namespace art {
namespace {

using dv::MazeWay;
constexpr int cells = dv::mazeSize;
// Hedges 1.05 thick on a grid of 3 leave paths 1.95 wide.
constexpr double cellSize = 3, hedgeHeight = 1.1, hedgeThickness = 1.05, centreDepth = 150;
constexpr Point eyepiece{512, 384};
constexpr double lensRadius = 286;
constexpr Ramp gravel{0x4c3c2c, 0x7c6448, 0xa48c68, 0xc4b08c};

/// The ground's x and z of a cell's centre, rows counted from the far side.
Point cellCentre(int row, int column) {
    // Rows and columns count from 1 and the maze is centred on x = 0; in a maze of 4, columns 1
    // and 4 would lie at -4.5 and 4.5. Dividing by 2.0 keeps the half that an even count needs.
    // Indices past the last cell are valid too and give the corners and the path outside.
    return {(column - (cells + 1) / 2.0) * cellSize, centreDepth + ((cells + 1) / 2.0 - row) * cellSize};
}

// Takes the ends in either order and grows them by half a thickness all round, so runs that meet
// at a corner overlap. The result lies square to the axes: two points on a diagonal give a solid
// block, not a slanting hedge.
void hedgeRun(Solid& s, Point from, Point to) {
    const Point half{hedgeThickness / 2, hedgeThickness / 2};
    const Point low{std::min(from.x, to.x) - half.x, std::min(from.y, to.y) - half.y},
        high{std::max(from.x, to.x) + half.x, std::max(from.y, to.y) + half.y};
    s.box({low.x, 0, low.y}, {high.x, hedgeHeight + s.random(-0.06, 0.06), high.y},
          maze::yew(0.3 + s.random(-0.03, 0.03)));
}

void temple(Solid& s, Point at) {
    const Scope placed = s.at({at.x, 0, at.y});
    const Material marble = rock({0x8c8878, 0xc8c4b0, 0xece8d8, 0xfcf8ec});
    s.prism(circle({}, 1.35), 0, 0.25, marble);
    for (int pillar = 0; pillar < 8; ++pillar) {
        const Point p = polar(pillar * pi / 4, 1.05);
        s.rod({p.x, 0.25, p.y}, {p.x, 1.9, p.y}, 0.11, marble);
    }
    s.prism(circle({}, 1.3), 1.9, 2.1, marble);
    s.lathe({0, 2.1, 0}, {{1.25, 0}, {1.1, 0.45}, {0.75, 0.85}, {0.3, 1.05}, {0, 1.1}},
            metal({0x1c3830, 0x386c58, 0x60a080, 0xb0dcc0}, 0.4), 24);
}

maze::Garden hedgeMaze() {
    using namespace dv::maze_layout;
    maze::Garden garden;
    Solid& s = garden.greenery;
    const auto corner = [](int row, int column) {  // The top-left corner of a cell.
        // Up in the grid is farther away, hence the plus on the depth. The other three corners of
        // a cell are the top-left corners of its neighbours, which makes adjoining hedges meet
        // exactly.
        return cellCentre(row, column) + Point{-cellSize / 2, cellSize / 2};
    };
    for (int row = 1; row <= cells; ++row) {
        for (int column = 1; column <= cells; ++column) {
            const dv::MazeCell& cell = grid[row - 1][column - 1];
            const Point topLeft = corner(row, column), topRight = corner(row, column + 1),
                        bottomLeft = corner(row + 1, column), bottomRight = corner(row + 1, column + 1);
            // A cell without a scene is filled by one block: 0.6 of 3 metres plus the thickness is
            // 2.85, nearly the whole cell. It draws no sides, so hedges along it come only from
            // the neighbours on its right and below.
            if (!cell.scene) {
                hedgeRun(s, mix(topLeft, bottomRight, 0.2), mix(topLeft, bottomRight, 0.8));
                continue;
            }
            // Each cell draws just its top and left sides, so a hedge between two cells is not
            // built twice. The last row and column also close the bottom and the right. This
            // counts on neighbours agreeing about the way between them.
            if (!cell.up) hedgeRun(s, topLeft, topRight);
            if (!cell.left) hedgeRun(s, topLeft, bottomLeft);
            if (row == cells && !cell.down) hedgeRun(s, bottomLeft, bottomRight);
            if (column == cells && !cell.right) hedgeRun(s, topRight, bottomRight);
            // Two short hedges lead outwards on either side of the way in, at the near right
            // corner.
            if (row == cells && column == cells) {
                hedgeRun(s, topRight, topRight + Point{2, 0});
                hedgeRun(s, bottomRight, bottomRight + Point{2, 0});
            }
        }
    }
    temple(garden.things, cellCentre(dv::mazeTempleGate.row - 1, dv::mazeTempleGate.column));
    // Clipped yews stand round the maze on the lawn, and old trees at its far corners.
    const double half = cells * cellSize / 2, out = half + 3.2;
    const double path = cellCentre(cells, cells + 1).y;
    for (int i = 0; i < 7; ++i) {
        const double along = mix(-half + 2, half - 2, i / 6.0);
        for (const Point at : {Point{-out, centreDepth + along}, Point{out, centreDepth + along},
                               Point{along, centreDepth + out}, Point{along, centreDepth - out}}) {
            // This thins the right-hand row only. The near row also has points with x above 0, but
            // it lies 4.7 from the path's depth, outside the limit of 3.
            if (at.x > 0 && std::abs(at.y - path) < 3) continue;  // Clear of the path in.
            garden.greenery.ball({at.x, 0.9, at.y}, 0.95, maze::yew(0.34));
        }
    }
    for (const Point at : {Point{-out - 1.5, centreDepth + out + 1.5}, Point{out + 1.5, centreDepth + out + 2}}) {
        garden.things.rod({at.x, 0, at.y}, {at.x, 3.5, at.y}, 0.35, timber(tones::oak));
        garden.greenery.ball({at.x, 4.6, at.y}, 3.2, maze::yew(0.42));
    }
    return garden;
}

/// The way from the garden through the gate and into the temple, in the ground's metres.
Outline routeThrough() {
    dv::MazeLocation here = dv::mazeEntrance;
    // The route begins two columns outside the entrance, so the trail comes in along the path.
    // Each step then adds the centre of the cell it leads to, and the last point is where
    // telescopeView puts its glow.
    Outline route{cellCentre(here.row, here.column + 2), cellCentre(here.row, here.column)};
    for (const char step : dv::mazeRoute) {
        here = dv::stepped(here, MazeWay(step));
        route.push_back(cellCentre(here.row, here.column));
    }
    return route;
}

Canvas viewCanvas() {
    Canvas c;
    // From the windmill's top floor the maze is seen aslant, as deep as it is wide.
    constexpr double focal = 1150, eye = 140;
    // The horizon is worked backwards so that the maze's centre falls on row 370, 14 above the
    // eyepiece: 140 / 150 * 1150 is 1073, so the horizon lies at about -703, far above the
    // picture. At that distance a metre is 7.7 pixels across and 7.2 in depth, which keeps the
    // cells nearly square.
    c.view = {{eyepiece.y - 14 - eye / centreDepth * focal, eye, focal, eyepiece.x},
              {0.4, 0.44, 0.54},
              {sunFrom({-0.7, 1, -0.6}, {1.1, 1, 0.82})}};
    c.grade.vignette = 0;
    return c;
}

void grounds(Canvas& c) {
    const Plane ground = c.view.ground();
    const double half = cells * cellSize / 2;
    // Grass first, then the maze's gravel over it, then the path, which runs to the edge of the
    // grass at x = 60. The hedges are rendered on top afterwards.
    face(c, ground, box(-60, centreDepth - 60, 60, centreDepth + 60), [](Point p) {
        const double blade = fbm(p.x * 0.9, p.y * 0.9, 4), stripe = std::sin(p.x * 0.5) * 0.04;
        return Texel{tones::meadow(0.45 + blade * 0.35 + stripe), blade * 0.05};
    });
    const Material raked = [](Point p) {
        return Texel{gravel(0.45 + fbm(p.x * 4, p.y * 4, 3) * 0.3), fbm(p.x * 8, p.y * 8, 2) * 0.02};
    };
    face(c, ground, box(-half, centreDepth - half, half, centreDepth + half), raked);
    // The path in from the castle garden.
    const Point gate = cellCentre(cells, cells + 1);
    face(c, ground, box(gate.x - 1.5, gate.y - 1.2, 60, gate.y + 1.2), raked);
}

void lens(Canvas& c) {
    const Outline view = circle(eyepiece, lensRadius);
    // The rim of the view is dimmed first, then everything outside the circle is cleared and
    // blackened. The brass rings lie 3 and 9 beyond the radius, on the black, so they have to come
    // after the fill.
    illuminate(c, ring(eyepiece, lensRadius - 70, lensRadius + 4), 40, grey(0.55));
    erase(c, withHole(box(-10, -10, 1034, 778), view), 1.5);
    fill(c, withHole(box(-10, -10, 1034, 778), view), rgb(0x07060a));
    line(c, closed(circle(eyepiece, lensRadius + 3)), 6, tones::brass(0.35));
    line(c, closed(circle(eyepiece, lensRadius + 9)), 3, tones::brass(0.2), 0.8);
    wash(c, arc(eyepiece + Point{-60, -70}, 170, 140, pi * 1.1, pi * 1.45), 12, white, 0.06);
}

Canvas telescopeView(bool shining) {
    Canvas c = viewCanvas();
    grounds(c);
    // Through the glass a spray of leaves is about as big as a hand.
    maze::renderGarden(c, hedgeMaze(),
                       {.air = {.haze = rgb(0xc8d4e0), .hazePerMetre = 0.002, .ink = 0.35},
                        .leafLength = 0.5,
                        .ground = {0, centreDepth, cells * cellSize + 12, cells * cellSize + 12}});
    // The trail goes over the finished maze and under the lens, so the eyepiece's edge and sheen
    // cover it as they do the rest.
    if (shining) {
        const Outline route = routeThrough();
        wash(c, c.view.ground()(ribbon(resampled(route, 0.3), 1.3, 1.3)), 6, rgb(0x30d8d0), 0.45);
        maze::glowingTrail(c, route);
        glow(c, c.view.ground()(route.back()), 40, rgb(0x80fff0), 0.6);
    }
    lens(c);
    return c;
}

void paintTelescope(Output& out) {
    out.background("images/scenes/scene_windmill_telescope.jpg", telescopeView(false));
    out.background("images/scenes/scene_windmill_telescope_glow.jpg", telescopeView(true));
    out.review("windmill_telescope", {{512, 384, 600, 600}});
}

const Place telescope{"windmill_floor_2_telescope", paintTelescope};

}  // namespace
}  // namespace art
