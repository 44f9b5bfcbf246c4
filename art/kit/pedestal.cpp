/*
 * Builds a pedestal in fixed model units, fits it to a camera, and paints its ball on the canvas
 * afterwards. The constructor turns two canvas points into a ground position and a scale, which
 * both the solid and the ball's size then use, so the two agree. The close-up replays the caller's
 * room at a larger zoom, writes it as a background, and then writes a patch with the ball added.
 */
#include "kit/pedestal.hpp"

#include "kit/heraldry.hpp"
#include "paint/brushes.hpp"

namespace art {
namespace {

// The pedestal is modelled with its ball at this height, and scaled to fit.
constexpr double ballHeight = 1.2, ballRadius = 0.135;

std::pair<Colour, Emblem> marksOf(Item ball) {
    switch (ball) {
        case Item::red_ball: return {rgb(0xd82c28), Emblem::flame};
        case Item::yellow_ball: return {rgb(0xf4c828), Emblem::sun};
        case Item::green_ball: return {rgb(0x30b858), Emblem::leaf};
        case Item::blue_ball: return {rgb(0x3078e8), Emblem::drop};
        // Any item that is not one of the four above is treated as the violet ball.
        default: return {rgb(0x9850e0), Emblem::moon};
    }
}

/// What the game calls a ball's colour, and where it shows the ball in the close-up.
std::pair<std::string, Point> closeUpOf(Item ball) {
    switch (ball) {
        case Item::red_ball: return {"red", {476, 381}};
        case Item::yellow_ball: return {"yellow", {483, 375}};
        case Item::green_ball: return {"green", {474, 371}};
        case Item::blue_ball: return {"blue", {493, 389}};
        default: return {"violet", {485, 384}};
    }
}

Outline octagon(double radius) {
    return turned(polygon({}, radius, 8), pi / 8);
}

void cradle(Solid& s, const Material& enamel) {
    const Material gold = metal(tones::gold);
    s.lathe({}, {{0.2, 0.97}, {0.17, 1}, {0.07, 1.02}, {0.06, 1.04}, {0.12, 1.08}, {0.135, 1.11}}, gold, 32);
    // The bowl starts where the gold rim ends, and its floor at 1.06 lies just under the ball,
    // whose lowest point is 1.2 - 0.135 = 1.065.
    s.lathe({}, {{0.135, 1.11}, {0.1, 1.08}, {0, 1.06}}, enamel, 32);
    for (const Point way : turned(polygon({}, 1, 4), pi / 4)) {
        std::vector<Vec3> claw;
        // The curve holds distance from the axis and height; `way` swings it round to each of four
        // sides. The claws end level with the ball's middle, just outside its radius.
        for (const Point p : curve({{0.17, 0.99}, {0.12, 1.06}, {0.155, 1.14}, {0.15, 1.21}})) {
            claw.push_back({way.x * p.x, p.y, way.y * p.x});
        }
        s.tube(claw, 0.018, 0.007, gold);
    }
}

}  // namespace

Colour colourOfBall(Item ball) {
    return marksOf(ball).first;
}

Emblem emblemOfBall(Item ball) {
    return marksOf(ball).second;
}

// The ground point takes its x from the ball, so the ball stands straight above it and foot.x goes
// unused. `scale_` reads `foot_`, which must therefore stay declared before it. If the camera
// finds the ball at height 1.5, the scale is 1.5 / 1.2 = 1.25.
Pedestal::Pedestal(const Camera& camera, Item ball, Point foot, Point ballCentre)
    : camera_(camera),
      ball_(ball),
      ballCentre_(ballCentre),
      foot_(camera.onGround({ballCentre.x, foot.y})),
      scale_(camera.atDepth(ballCentre, foot_.z).y / ballHeight) {}

void Pedestal::build(Solid& s, const Ramp& stone) const {
    const Scope placed = s.at(foot_, 0, scale_);
    const Material carved = marble(stone), gold = metal(tones::gold);
    const Material enamel = glowing(plain(colourOfBall(ball_), 0.6), 0.4);
    s.prism(octagon(0.42), 0, 0.08, carved);
    s.prism(octagon(0.35), 0.08, 0.17, carved);
    s.prism(octagon(0.275), 0.17, 0.22, enamel);
    s.prism(octagon(0.23), 0.22, 0.8, carved);
    s.prism(octagon(0.26), 0.78, 0.82, gold);
    s.prism(octagon(0.29), 0.82, 0.9, enamel);
    s.prism(octagon(0.34), 0.9, 0.97, carved);
    for (const Point corner : octagon(0.235))
        s.rod({corner.x, 0.22, corner.y}, {corner.x, 0.8, corner.y}, 0.018, carved);
    const Area medallion{0, 0.54, 0.25, 0.25};
    // The disc's face at -0.26 stands proud of the shaft, whose radius is 0.23, and its back is
    // buried inside.
    s.slab(circle(medallion.centre(), 0.16), -0.26, 0,
           pictured(device(emblemOfBall(ball_), rgb(0xfff4d0)), medallion, enamel));
    s.wire(circle(medallion.centre(), 0.16), -0.26, 0.016, gold);
    cradle(s, enamel);
}

void Pedestal::paintBall(Canvas& c, double glowRadius) const {
    // Model size becomes canvas size at the foot's depth: with scale 1.25 and 200 units to the
    // metre, 0.27 gives 67.5.
    const double diameter = 2 * ballRadius * scale_ * camera_.scaleAt(foot_);
    glow(c, ballCentre_, glowRadius, colourOfBall(ball_), 1);
    paintItem(c, ball_,
              {.centre = ballCentre_, .size = diameter, .light = grey(1.15), .shadow = ItemPlacement::none});
    // The second, paler glow goes over the ball, so it seems to shine itself.
    glow(c, ballCentre_, glowRadius * 0.8, lightened(colourOfBall(ball_), grey(0.4)), 0.5);
}

void Pedestal::writeCloseUp(Output& out, const std::string& roomName, Canvas blank, const std::function<void(Canvas&)>& room,
                            double zoom) const {
    const auto [colour, patchCentre] = closeUpOf(ball_);
    // The ball sits above the middle of its patch, which leaves wide screens room for the emblem.
    const Point origin = patchCentre - Point{0, 70} - ballCentre_ * zoom;
    Canvas c = std::move(blank);
    c.grade.vignette = 0.7;
    {
        // The scope ends before the background is written, and the room is drawn without its ball.
        const Scope near = c.at(origin, zoom);
        room(c);
    }
    out.background("images/scenes/scene_" + roomName + "_pedistal.jpg", c);
    out.patch("images/objects/obj_pedistal_" + colour + "_ball_placed.jpg", c, {patchCentre, 400, 540}, [&](Canvas& state) {
        // The patch needs the same origin and zoom as the room, or the ball would miss its cradle.
        const Scope near = state.at(origin, zoom);
        paintBall(state, 80);
    });
    out.review(roomName + "_pedistal", {{510, 430, 620, 380}});
}

}  // namespace art
