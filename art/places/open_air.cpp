// What many scenes share: the drifting sky, the birds and the flame.
#include "kit/nature.hpp"
#include "kit/path.hpp"

namespace art {
namespace {

constexpr double skyDepth = 350;
constexpr int framesInLoop = 14;

struct Plumage {
    Ramp back, breast;
    Colour cap;
};

constexpr Ramp brownFeathers{0x241610, 0x54361e, 0x8c6438, 0xc8a068};
constexpr Plumage robin{brownFeathers, {0x8c2c10, 0xe06c24, 0xffb060}, rgb(0x74502c)};
constexpr Plumage blueTit{
    {0x14284c, 0x2c5ca0, 0x5c98d8, 0xb8dcf8}, {0x8c7418, 0xe8c838, 0xfff498}, rgb(0x3878c8)};
constexpr Plumage goldfinch{brownFeathers, {0x94846c, 0xe8dcc0, 0xfffcf0}, rgb(0xc82820)};

void skies(Output& out) {
    Canvas sky(1024, skyDepth, 1);
    clearSky(sky, 330);
    out.picture("images/objects_core/obj_clouds_blue_bg.jpg", sky);

    Canvas strip(2048, skyDepth, 1.5);
    strip.grade.vignette = 0;
    // Every column of the strip is taken from column 600 of `sky`, so the colour changes with
    // height but not from side to side, and the left and right ends match.
    paint(strip, box(strip.area()), [&](Point p) { return sky.sample({600, p.y}); });
    cirrus(strip, 300);
    for (double x = 40; x < 2048; x += strip.random(170, 280))
        cumulus(strip, {x, strip.random(215, 260)}, 190, 38);
    // The right half is in view at first.
    for (const Area cloud : {Area{150, 150, 330, 110}, Area{520, 95, 220, 62}, Area{850, 180, 380, 130},
                             Area{1180, 110, 250, 74}, Area{1470, 142, 340, 112}, Area{1830, 176, 300, 88}}) {
        cumulus(strip, cloud.centre(), cloud.width, cloud.height);
    }
    out.picture("images/objects_core/obj_clouds_blue.jpg", finished(strip));
}

/// A fan of feathers along +x from the origin.
void feathers(Canvas& c, double reach, double spread, const Ramp& ramp) {
    // Counts down so that the outermost, shortest feather goes first and the longest, which lies
    // on +x, ends on top. The fan opens from 0 to -spread. For a reach of 38 the tips run from 38
    // * 0.615 = 23 at i = 7 to 38 at i = 0.
    for (int i = 7; i >= 0; --i) {
        const Point tip = polar(-spread * i / 7, reach * (1 - i * 0.055));
        fill(c, leafShape({}, tip, reach * 0.1), ramp(0.05));
        fill(c, leafShape({}, tip * 0.96, reach * 0.075), ramp(0.3 + i % 2 * 0.16));
    }
    cushion(c, leafShape({-3, 0}, polar(-spread / 2, reach * 0.58), reach * (0.08 + spread * 0.14)), 5, ramp);
}

/// Level, and facing right.
void birdBody(Canvas& c, const Plumage& plumage, double tailSpread) {
    {
        // The fan lies to one side of its axis, so the extra half spread centres the tail straight
        // behind. With 0.5 it covers pi + 0.25 down to pi - 0.25.
        const Scope tail = c.at({-16, 0}, 1, pi + tailSpread / 2);
        feathers(c, 38, tailSpread, plumage.back);
    }
    const Outline body =
        path("M-28 0 C-14 -14 4 -16 14 -14 C20 -24 38 -22 39 -8 C38 0 32 4 28 8 C18 24 -10 20 -28 0");
    fill(c, {{37, -13}, {48, -9}, {37, -5}}, rgb(0x3c2c18));
    cushion(c, body, 12, plumage.back);
    {
        const Scope within = c.clipped(body);
        gradient(c, loop({{40, -8}, {24, -7}, {12, 2}, {-16, 8}, {0, 28}, {36, 16}}), {0, 22}, {26, -8},
                 plumage.breast);
        wash(c, oval({30, -21}, 12, 6), 1.5, plumage.cap, 0.9);
    }
    line(c, closed(body), 1, plumage.back(0), 0.7);
    fill(c, circle({30, -11}, 2.5), black);
    fill(c, circle({30.8, -11.8}, 0.8), white);
}

Canvas perchedBird(const Plumage& plumage, double facing) {
    Canvas c = Canvas::centred(110, 90, 1.5);
    // `facing` is a horizontal scale, so pass 1 or -1. The scopes here pile up until the function
    // returns: the legs are mirrored but stay upright, while the body and folded wing take the
    // tilt as well.
    const Scope turnedRound = c.at({}, Point{facing, 1});
    for (const double x : {0, 8}) line(c, {{x, 10}, {x - 1, 30}, {x + 5, 31}}, 1.8, rgb(0x3c2c18));
    const Scope upright = c.at({4, 0}, 1, degrees(-24));
    birdBody(c, plumage, 0.2);
    const Scope folded = c.at({12, -5}, 1, pi - 0.02);
    feathers(c, 44, 0.25, plumage.back);
    return c;
}

std::vector<Canvas> flightFrames(double facing) {
    std::vector<Canvas> frames;
    for (int frame = 0; frame < framesInLoop; ++frame) {
        Canvas c = Canvas::centred(138, 102, 1);
        const double lift = std::cos(frame * 2 * pi / framesInLoop);
        const Scope flying = c.at({0, 4 + lift * 2}, Point{facing, 1}, degrees(-10) * facing);
        const auto wing = [&](Point shoulder, double shade) {
            // Scaling the upright wing by `lift` squashes it, then flips it below the shoulder.
            // The extra 0.08 pushes the scale away from zero on either side: at frame 3, 0.22
            // becomes 0.30, and at frame 4, -0.22 becomes -0.30.
            const Scope beating = c.at(shoulder, Point{1, lift + std::copysign(0.08, lift)});
            const Scope raised = c.at({}, 1, -pi / 2 + 0.1);
            feathers(c, 43, 1.05, robin.back * grey(shade));
        };
        wing({16, -8}, 0.7);
        birdBody(c, robin, 0.5);
        wing({8, -5}, 1.15);
        frames.push_back(c);
    }
    return frames;
}

Canvas flameFrame(int frame) {
    constexpr Ramp fire{0xc83c14, 0xff8c20, 0xffd458, 0xfffbe0};
    constexpr double rootY = 62;
    Canvas c = Canvas::centred(100, 180);
    const double time = double(frame % framesInLoop) / framesInLoop;
    wash(c, oval({0, 30}, 24, 34), 22, rgb(0xff9030), 0.4);
    paint(c, box(c.area()), [&](Point p) {
        // Two passes of the same rising noise are cross-faded, which closes the loop.
        const auto licks = [&](double when) { return fbm(p.x / 15, p.y / 34 + when * 6, 3) - 0.5; };
        // Halfway through, averaging two unrelated noises would weaken the flicker to about 0.71
        // of its strength. Dividing by hypot(0.5, 0.5) = 0.71 restores it; at either end the
        // divisor is 1.
        const double flicker = mix(licks(time), licks(time - 1), time) / std::hypot(time, 1 - time);
        const double up = (rootY - p.y) / 130, x = p.x / 36 + flicker * (0.35 + up * 1.7);
        // Without flicker, heat on the centre line peaks at 1 where up = 0.1 (y = 49). Below that
        // the factor 5 closes the flame by y = 75; above it the factor 1.1 lets it reach about y =
        // -69.
        const double heat = 1 - length({x * (1 + 1.1 * saturate(up)), (up - 0.1) * (up < 0.1 ? 5 : 1.1)}) +
                            flicker * up * 0.7;
        return Paint{fire(heat * 1.35), ease(0, 0.2, heat)};
    });
    for (int spark = 0; spark < 7; ++spark) {
        // Each spark rises twice per loop. The 2 must stay a whole number, or the sparks would
        // jump where the loop restarts.
        const double age = fraction(time * 2 + hash(spark, 1));
        fill(c, oval({(hash(spark, 2) - 0.5) * 44 + std::sin(age * 7) * 5, -age * 84}, 1, 1.8), rgb(0xffc860),
             1 - age);
    }
    return c;
}

void paintOpenAir(Output& out) {
    skies(out);
    out.picture("images/objects_core/obj_bird_1.png", perchedBird(robin, 1));
    out.picture("images/objects_core/obj_bird_2.png", perchedBird(blueTit, -1));
    out.picture("images/objects_core/obj_bird_3.png", perchedBird(goldfinch, 1));
    out.sheet("images/animations/bird_flying_right.png", flightFrames(1), 7);
    out.sheet("images/animations/bird_flying_left.png", flightFrames(-1), 7);
    std::vector<Canvas> flames;
    // Runs to framesInLoop inclusive, which gives 15 pictures, a multiple of the 5 passed to the
    // sheet. The last repeats the first, since flameFrame wraps its frame number.
    for (int frame = 0; frame <= framesInLoop; ++frame) flames.push_back(flameFrame(frame));
    out.sheet("images/animations/cave_1_flames.png", flames, 5);
}

const Place openAir{"open_air", paintOpenAir};

}  // namespace
}  // namespace art
