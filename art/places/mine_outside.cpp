// The mouth of the old mine, with the cart that was left outside it.
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "places/torch_holder.hpp"

namespace art {
namespace {

// Paints the mine mouth twice over one shared hillside, once with a dark tunnel and once lit by a
// torch. paintMineOutside copies the canvas after the backdrop, renders the tunnel into each copy
// through a clip shaped like the portal, then adds the timber, track, cart and plants to both. The
// dark canvas becomes the background and the lit one supplies the patch laid over it. The portal
// measurements tie tunnel and workings together, so the inner and outer renders meet at the same
// opening.
constexpr Point flameCentre{486, 290};
// Changing these moves the clip, frames and rails together. The shadow, leaves and torch beside
// the portal are placed in picture coordinates and stay where they are.
constexpr double portalDepth = 9, tunnelX = 0.72, halfWidth = 1, headroom = 2.75;
constexpr Ramp rust{0x1c100c, 0x4c2818, 0x84482a, 0xb87c4c};
constexpr Ramp pitProp = tones::oldOak * grey(1.35);

// The legs lean inwards, from 1.08 off the middle at the foot to 1 at the top, and braces cut the
// upper corners.
void timberFrame(Solid& s, double z) {
    const Scope placed = s.at({tunnelX, 0, z});
    for (const double side : {-1, 1}) {
        s.bar({side * (halfWidth + 0.08), 0, 0}, {side * halfWidth, headroom, 0}, 0.36, 0.3, timber(pitProp));
        s.bar({side * halfWidth, headroom - 0.6, 0}, {side * 0.45, headroom, 0}, 0.15, 0.15, timber(pitProp));
    }
    s.bar({-1.45, headroom + 0.14, -0.05}, {1.45, headroom + 0.18, -0.05}, 0.36, 0.36, timber(pitProp));
}

// The plan is seen from above, so each point's y becomes depth.
void railway(Solid& s, const Outline& plan) {
    const Outline middle = resampled(curve(plan), 0.5);
    // Sleepers pair left[i] with right[i], so both offsets must keep one point for each point of
    // the middle line.
    const Outline left = offset(middle, 0.5, 0.5), right = offset(middle, -0.5, -0.5);
    for (size_t i = 0; i < middle.size(); ++i) {
        s.bar({left[i].x, 0.01, left[i].y}, {right[i].x, 0.01, right[i].y}, 0.1, 0.1, timber(tones::oldOak));
    }
    for (const double side : {-0.33, 0.33}) {
        std::vector<Vec3> rail;
        for (const Point p : offset(middle, side, side)) rail.push_back({p.x, 0.085, p.y});
        s.tube(rail, 0.026, 0.026, metal(rust));
    }
}

void oldCart(Solid& s) {
    const Outline side{{-0.5, 0.3}, {0.5, 0.3}, {0.64, 1}, {-0.64, 1}};
    // Each z is where a 0.04 board starts, so the sides fill -0.38 to -0.34 and 0.34 to 0.38,
    // evenly about the middle.
    for (const double z : {-0.38, 0.34}) {
        s.slab(side, z, z + 0.04, planks(0.175, tones::oak, false));
        s.wire(closed(side), z, 0.026, metal(rust));
        for (const double x : {-0.31, 0.31}) {
            s.bar({x * 0.8, 0.3, z}, {x, 1, z}, 0.06, 0.03, metal(rust));
            s.slab(ring({x, 0.27}, 0.14, 0.19), z - 0.08, z - 0.02, metal(rust));
            s.slab(star({x, 0.27}, 0.17, 0.05, 6), z - 0.07, z - 0.03, metal(rust));
        }
    }
    for (const double end : {-1, 1}) {
        s.slab({{end * 0.5, 0.3}, {end * 0.64, 1}, {end * 0.6, 1}, {end * 0.46, 0.3}}, -0.36, 0.36,
               planks(0.17, tones::oak));
    }
    s.box({-0.58, 0.85, -0.34}, {0.58, 0.95, 0.34}, rock(tones::iron));
    for (const double x : {-0.3, 0.0, 0.3}) {
        s.ball({x, 0.84, 0}, 0.27, cobbles(0.07, tones::iron));
    }
}

void hillside(Canvas& c) {
    summerSky(c, 390, 6);
    valley(c, 385, 12);
    for (const double x : {1000, 940}) pineTree(c, {x, 500}, 250 + (1000 - x), hazed(tones::needles, 0.16));
    // These feet, at y 150, lie below the crag's upper edge, so the crag painted next hides them.
    for (const double x : {90, 200, 690}) pineTree(c, {x, 150}, 210, tones::needles);
    crag(c,
         {{-40, 120},
          {130, 90},
          {260, 20},
          {520, -30},
          {700, 70},
          {800, 150},
          {850, 290},
          {930, 400},
          {960, 560},
          {-40, 570}},
         {tones::granite * Colour{1.06, 1, 0.92}, {170, 110}, 0.45, 50, -0.2});
    for (const Outline& shoulder :
         {Outline{{-40, 250}, {90, 230}, {200, 290}, {290, 330}, {370, 440}, {400, 560}, {-40, 570}},
          Outline{{730, 560}, {745, 440}, {800, 380}, {890, 400}, {950, 470}, {975, 560}}}) {
        shadow(c, moved(shoulder, {-6, -18}), 26, 0.75);
        crag(c, shoulder, {tones::granite * Colour{1.14, 1.08, 0.96}, {120, 90}, 0.4, 60, -0.2});
    }
    shadow(c, oval({560, 230}, 220, 110), 50, 0.45);
    for (const Area tuft :
         {Area{60, 125, 150, 56}, Area{230, 66, 110, 50}, Area{770, 150, 110, 46}, Area{860, 330, 70, 40}}) {
        bush(c, tuft.centre(), tuft.width, tuft.height);
    }
    ivy(c, {{330, 0}, {360, 130}, {335, 290}}, 90, 9);
    ivy(c, {{740, 130}, {770, 260}, {750, 380}}, 60, 9);
    // Covers the lower edges of the crags, so it must follow them; the track and grass then go on
    // top.
    meadow(c, below(c, {{-20, 545}, {400, 538}, {800, 540}, {930, 505}, {1040, 490}}));
    track(c, {{120, 590}, {300, 545}, {470, 534}, {720, 534}, {790, 600}, {880, 800}, {260, 800}, {320, 660}},
          tones::earth * Colour{0.9, 0.92, 0.98}, 2.2);
    grass(c, box(0, 500, 1024, 790), 0.11);
}

void tunnel(Canvas& c, bool lit) {
    Solid s;
    s.level(box(-1, portalDepth - 0.2, 3, 24), 0, rock(tones::earth));
    s.sides(box(tunnelX - 1.25, -0.1, tunnelX + 1.25, 3.1), portalDepth - 0.2, 24, rock(tones::granite));
    // Closes the far end in black, beyond the last frame and the end of the rails.
    s.sheet(box(-1, 0, 3, 4), 24, plain(black));
    for (const double z : {11.0, 13.2, 15.6, 18.5}) timberFrame(s, z);
    // Runs out to 8.6, while the outside track starts at 9.2, so the two overlap across the
    // portal.
    railway(s, {{tunnelX, 22}, {tunnelX, portalDepth - 0.4}});
    if (lit) s.lamp({0.3, 1.9, 9.6}, firelight * 1.2, 3);
    const Scope gloom = c.lit({0.03, 0.04, 0.07}, {{{0.7, 1, 8.6}, {1.1, 0.95, 0.8}, 0.9}});
    // The opening spans x -0.28 to 1.72 and y 0 to 2.75 at the portal's depth. Both scopes must
    // live until the render and end with this function, leaving workings unclipped.
    const Scope mouth =
        c.clipped(c.view.wallAt(portalDepth)(box(tunnelX - halfWidth, 0, tunnelX + halfWidth, headroom)));
    render(c, s);
}

void workings(Canvas& c) {
    Solid s;
    timberFrame(s, portalDepth);
    s.box({tunnelX - 1.3, headroom + 0.35, 8.9}, {tunnelX + 1.3, headroom + 0.62, 9}, planks(0.26, pitProp));
    railway(s, {{tunnelX, 9.2}, {0.6, 8.2}, {-0.3, 7}, {-1.8, 6.4}, {-3.4, 6.2}});
    barrel(s, c.view.onGround({765, 556}), 0.8, tones::oldOak);
    // Integer division stacks the logs: 0 and 1 lie side by side at height 0.1, and 2 rests above
    // at 0.27.
    for (int i = 0; i < 3; ++i)
        firelog(s, {2.6, 0.1 + i / 2 * 0.17, 7.3 + i % 2 * 0.2}, {3.8, 0.1 + i / 2 * 0.17, 7.6 + i % 2 * 0.2},
                0.1);
    {
        const Scope parked = s.at(c.view.onGround({250, 606}), 0.2, 1.12);
        oldCart(s);
    }
    // Painted before the render, so it darkens the rock and not the timber.
    shadow(c, box(425, 235, 480, 540), 12, 0.7);
    renderOnGround(c, s);
    hangingLeaves(c, {640, 205, 150, 14}, 56, 6, tones::leaf);
    foliage(c, {600, 198}, 110, 12, 7);
    scree(c, {{380, 548}, {440, 552}}, 12, 56);
    for (const Point foot : Outline{{150, 626}, {350, 622}, {720, 556}, {850, 590}}) grassTuft(c, foot, 38);
    boulder(c, {40, 640}, 170, 110);
    boulder(c, {980, 730}, 200, 110);
    wildflowers(c, {170, 690, 260, 90}, 60, petals::buttercup);
    for (int i = 0; i < 5; ++i) flowerSpire(c, {905 + i * 26, 625}, c.random(90, 130), petals::rose);
    for (const Point foot : Outline{{40, 800}, {170, 810}, {950, 810}}) fern(c, foot, 120);
    emptyTorchHolder(c, flameCentre);
    sunRays(c, {1080, 40}, {500, 560}, 0.8);
}

void paintMineOutside(Output& out) {
    Canvas dark = afternoonCanvas(378);
    hillside(dark);
    // Copied only now, so that both versions share the same hillside and the lit patch matches the
    // background around it.
    Canvas lit = dark;
    tunnel(dark, false);
    tunnel(lit, true);
    for (Canvas* c : {&dark, &lit}) workings(*c);
    // Follows workings, which paints the empty holder at this same point.
    burningTorchInHolder(lit, flameCentre);

    out.background("images/scenes/scene_mine_outside.jpg", dark);
    out.review("mine_outside", {{250, 500, 240, 240}, {540, 378, 280, 320}, {460, 380, 120, 200}});
    // The area is a centre and a size: x 436 to 516, y 288 to 448. The flame's centre at y 290 is
    // only just inside the top edge, so move both together.
    out.patch("images/objects/obj_mine_outside_unlit_torch.jpg", dark, {476, 368, 80, 160},
              [](Canvas& c) { torchInHolder(c, flameCentre); });
    out.patch("images/objects/obj_mine_outside_mine_lit.jpg", lit, dark, {543, 368, 380, 380});
    out.review("mine_outside_lit");
}

const Place mineOutside{"mine_outside", paintMineOutside};

}  // namespace
}  // namespace art
