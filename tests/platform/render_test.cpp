#include <atomic>
#include <cmath>
#include <random>
#include <span>
#include <thread>

#include "platform/files.hpp"
#include "platform/node.hpp"
#include "platform/platform_fixture.hpp"
#include "platform/render/codecs.hpp"
#include "platform/render/flattener.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/resample.hpp"
#include "platform/render/turn.hpp"

namespace platform::render {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

/// A density at which nothing falls on whole pixels by itself.
constexpr double density = 1.25 + 1.0 / 32;

int difference(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (const unsigned shift : {0U, 8U, 16U, 24U})
        most = std::max(most, std::abs(static_cast<int>(one >> shift & 0xFFU) -
                                       static_cast<int>(other >> shift & 0xFFU)));
    return most;
}

MATCHER_P(Is, color, "") {
    return difference(arg, pixelOf(color)) <= 4;
}

class Rendering : public PlatformTest {
protected:
    Rendering() : PlatformTest({.assets = DV_SOURCE_DIR "/assets", .density = density}) {}

    std::uint32_t at(double x, double y) {
        return headless.drawFrame().row(static_cast<int>(y * density))[static_cast<int>(x * density)];
    }

    std::vector<std::uint32_t> frame() {
        const Pixels& pixels = headless.drawFrame();
        return {pixels.row(0), pixels.row(pixels.height())};
    }

    /// Around all that is not black, in canvas units.
    Area inked() {
        const Pixels& pixels = headless.drawFrame();
        std::optional<Rect> all;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (const Rect one{x, y, x + 1, y + 1}; pixels.row(y)[x] != 0xFF000000)
                    all = all.value_or(one) | one;
        return Transform::placing({}, 0, 1 / density, 1 / density).around(all.value_or(Rect{}).area());
    }

    /// Writes a picture file and returns its path.
    std::string picture(int width, int height, const std::function<Color(int, int)>& colorAt) {
        Pixels pixels(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.row(y)[x] = pixelOf(colorAt(x, y));
        const std::string path = runtime.system.pathOf(std::to_string(++pictures_) + ".png");
        EXPECT_TRUE(writePng(pixels, path));
        return path;
    }

    /// 100 by 100: red on the left, blue on the right.
    std::string halves() {
        return picture(100, 100, [](int x, int) { return x < 50 ? red : blue; });
    }

private:
    int pictures_ = 0;
};

TEST_F(Rendering, DrawsShapesWithTheirFillsBordersAndClips) {
    root.roundedRect({100, 100, 100, 100}, 30, red).setStroke({blue, 6});
    root.circle({300, 100}, 50, {white, black});
    root.polygon({500, 100}, {{0, 0}, {100, 0}, {0, 100}}, red);
    root.group().setAlpha(0.5).setClip({700, 100, 50, 50}).rect({700, 100, 100, 100}, white.withAlpha(0.5));

    EXPECT_THAT(at(100, 100), Is(red));
    EXPECT_THAT(at(50, 100), Is(blue));
    EXPECT_THAT(at(51, 51), Is(black));
    EXPECT_THAT(at(300, 75), Is(Color::grey(0.75)));
    EXPECT_THAT(at(258, 58), Is(black));
    EXPECT_THAT(at(470, 70), Is(red));
    EXPECT_THAT(at(530, 130), Is(black));
    EXPECT_THAT(at(700, 100), Is(Color::grey(0.25)));
    EXPECT_THAT(at(740, 100), Is(black));
}

TEST_F(Rendering, ALayerThatOnlyMovesIsLaidOnWholePixelsUntilItRests) {
    const Handle image = root.image(halves(), {300.2, 200});
    const auto row = [&](const Pixels& pixels) {
        const std::uint32_t* first = pixels.row(static_cast<int>(200 * density));
        return std::vector(first, first + pixels.width());
    };
    const auto atRest = row(headless.drawFrame());
    // Whether `moved` is `atRest` moved by a whole number of pixels.
    const auto isShifted = [&](const std::vector<std::uint32_t>& moved) {
        for (int by = -10; by <= 10; ++by) {
            bool same = true;
            for (std::size_t x = 20; x + 20 < moved.size() && same; ++x) same = moved[x] == atRest[x - by];
            if (same) return true;
        }
        return false;
    };

    auto& renderer = dynamic_cast<Renderer&>(runtime.graphics);
    int redrawn = 0;
    for (int step = 1; step <= 10; ++step) {
        image.setX(300.2 + step * 0.13);
        redrawn += renderer.render(runtime.display, runtime.clock.now()).changed.empty() ? 0 : 1;
        ASSERT_TRUE(isShifted(row(renderer.frame()))) << step;
    }
    EXPECT_LT(redrawn, 5) << "only crossing a pixel redraws";

    // Kept still for no time at all, it waits to be made anew, and says when.
    runtime.display.invalidate();
    const auto waiting = renderer.render(runtime.display, runtime.clock.now());
    ASSERT_TRUE(waiting.settleAt.has_value());
    EXPECT_GT(*waiting.settleAt, runtime.clock.now());
    EXPECT_TRUE(isShifted(row(renderer.frame())));

    const auto settled = row(headless.drawFrame());
    EXPECT_FALSE(isShifted(settled)) << "at rest, it lies where it is, between pixels";
    headless.resize({1024, 768});
    EXPECT_EQ(settled, row(headless.drawFrame()));
}

TEST_F(Rendering, DrawsPicturesTurnedTintedMaskedAndAsSprites) {
    const std::string path = halves();
    root.image(path, {100, 100}).setRotation(90);
    root.image(path, {300, 100}).setScale(-1, 1).setFill(Color::grey(0.5));
    root.image(path, {500, 100})
        .setMask(picture(100, 100, [](int, int y) { return y < 50 ? white : black; }))
        .setMaskY(20);
    const SpriteSheet sheet{path, {50, 100}, 2, 200ms};
    root.sprite(sheet, {700, 100}).play(sheet);

    EXPECT_THAT(at(140, 60), Is(red));
    EXPECT_THAT(at(60, 140), Is(blue));
    EXPECT_THAT(at(330, 100), Is(Color{0.5, 0, 0}));
    EXPECT_THAT(at(470, 60), Is(black));
    EXPECT_THAT(at(470, 110), Is(red));
    EXPECT_THAT(at(470, 130), Is(black));
    EXPECT_THAT(at(724, 100), Is(red)) << "the next frame must not bleed in";
    headless.advance(100ms);
    EXPECT_THAT(at(700, 100), Is(blue));
}

TEST_F(Rendering, APictureThatBeginsToTurnIsTurnedFromItsOwnPixelsWhereTheFrameWouldWantThemFiner) {
    const Handle image = root.image(halves(), {300, 300}).setScale(3);
    auto& renderer = dynamic_cast<Renderer&>(runtime.graphics);
    const auto drawnFrom = [&] {
        const Typesetter typesetter;
        Flattener flattener(typesetter, renderer.viewport().screen, false, runtime.clock.now());
        flattener.add(runtime.display.tree(), renderer.viewport().toWindow);
        return flattener.draws.back().pixels->width();
    };
    headless.drawFrame();
    EXPECT_GT(drawnFrom(), 300) << "upright, made for the frame";
    image.setRotation(10);
    EXPECT_EQ(drawnFrom(), 100);
    image.setRotation(0);
    EXPECT_EQ(drawnFrom(), 100) << "passing upright, as it goes round";

    // A picture finer than the frame wants is turned from what was made for it upright while it moves:
    // making it anew would hold up the frame.
    image.remove();
    const Handle fine =
        root.image(picture(400, 400, [](int x, int) { return x < 200 ? red : blue; }), {300, 300})
            .setScale(0.25);
    headless.drawFrame();
    const int upright = drawnFrom();
    EXPECT_LT(upright, 400);
    fine.setRotation(10);
    EXPECT_EQ(drawnFrom(), upright);
}

TEST_F(Rendering, APatchCutFromABackgroundLeavesNoSeam) {
    const auto waves = [](int x, int y) {
        return Color{0.5 + 0.4 * std::sin(x / 5.0), 0.5 + 0.4 * std::sin(y / 5.0), 0};
    };
    const Handle view = root.group({10.3, 20.6});
    view.image(picture(400, 400, waves), {100, 100}).setScale(0.5);
    const auto before = frame();
    const auto cut = picture(90, 70, [&](int x, int y) { return waves(x + 101, y + 53); });
    view.image(cut, {(101 + 45) / 2.0, (53 + 35) / 2.0}).setScale(0.5);
    EXPECT_TRUE(std::ranges::equal(before, frame(),
                                   [](auto one, auto other) { return difference(one, other) <= 12; }));
}

TEST_F(Rendering, TilesMeetWithoutGapOrOverlap) {
    for (int index = 0; index < 20; ++index) root.rect({5 + index * 10, 50, 10, 100}, white.withAlpha(0.5));
    const std::uint32_t* row = headless.drawFrame().row(50);
    EXPECT_THAT(std::vector(row, row + 250), testing::Each(Is(Color::grey(0.5))));
}

TEST_F(Rendering, RedrawingOnlyWhatChangedGivesTheSameFrameAsDrawingAll) {
    // A ring, clear within and around, that lies across the top edge of the frame when turned.
    const auto ring = picture(160, 160, [](int x, int y) {
        const double far = std::hypot(x - 79.5, y - 79.5);
        return far > 40 && far < 78 ? (x < 80 ? red : blue) : transparent;
    });
    std::vector<Handle> objects{root.image(halves(), {200, 200}), root.circle({220, 220}, 40, red),
                                root.text("Words", {200, 240}, {.size = 30}),
                                root.rect({240, 200, 80, 80}, blue.withAlpha(0.5)),
                                root.image(ring, {200, 20})};
    for (int step = 0; step < 60; ++step) {
        const Handle object = objects[runtime.random.between(0, 4)];
        const double value = runtime.random.unit();
        switch (step % 5) {
            case 0: object.setX(150 + 100 * value); break;
            case 1: object.setAlpha(value * 2 - 0.3); break;
            case 2: object.toBack(); break;
            case 3: object.setRotation(360 * value); break;
            default: object.setScale(0.5 + value); break;
        }
        const auto patched = frame();
        headless.resize({1024, 768});
        ASSERT_TRUE(patched == frame()) << step;
    }
}

TEST_F(Rendering, TextWrapsAndAlignsTheSameInEitherDirection) {
    const TextStyle style{.font = "Georgia", .size = 20, .width = 400, .align = Align::right};
    for (const char* words : {"A few words ", "بضع كلمات ", "几个字"}) {
        const Handle text = root.text(words, {500, 300}, style);
        EXPECT_NEAR(inked().right(), 697, 8) << words;
        EXPECT_NEAR(inked().center.y, 300, 5) << words;

        std::string paragraph;
        for (int count = 0; count < 12; ++count) paragraph += words;
        EXPECT_GT(text.setText(paragraph).size().height, 40) << words;
        EXPECT_GE(inked().left(), 298) << words;
        text.remove();
    }
}

TEST_F(Rendering, ACaptureHoldsTheOnScreenPartOnATransparentGround) {
    root.rect(runtime.display.canvas(), blue);
    const Handle card = root.group();
    card.circle({0, 200}, 64, red);
    const std::string path = runtime.system.pathOf("card.png");
    ASSERT_TRUE(runtime.graphics.savePng(*card.node(), path));
    EXPECT_FALSE(runtime.graphics.savePng(*card.node(), path + "/nowhere.png"));

    const auto saved = decodePng(*readFile(path));
    EXPECT_EQ(saved->rect(), (Rect{0, 0, 82, 164}));
    EXPECT_THAT(saved->row(82)[10], Is(red));
    EXPECT_THAT(saved->row(2)[80], Is(transparent));

    root.image(runtime.graphics.capture(*card.node()), {500, 500});
    card.remove();
    EXPECT_THAT(at(480, 500), Is(red));
}

TEST_F(Rendering, DamagedPicturesAreRefusedAndDrawnAsMarkedSquares) {
    for (const std::string& whole :
         {halves(), runtime.system.pathOf("images/scenes/scene_camera_slideshow.jpg", Folder::resource)}) {
        ASSERT_TRUE(runtime.graphics.canLoad(whole));
        const std::string bytes = *readFile(whole);
        for (const std::size_t length : {std::size_t{3}, bytes.size() / 2}) {
            const std::string path = whole.substr(whole.size() - 3) + std::to_string(length);
            const std::string file = runtime.system.pathOf(path);
            ASSERT_FALSE(writeFileAtomically(file, bytes.substr(0, length)));
            EXPECT_FALSE(runtime.graphics.canLoad(file));

            // Over a sound one, so that both are decoded at once, away from the game's thread.
            const Handle sound = root.image(whole, {100, 100});
            const Handle image = root.image(file, {500, 400});
            EXPECT_THAT(at(500, 400), Is(Color{1, 0.3, 1}));
            EXPECT_TRUE(headless.missingPictures().contains(file));
            image.remove();
            sound.remove();
        }
    }
}

/// A picture of `width` by `height` pixels, opaque or with `ink` as its only visible part.
SharedPixels picture(int width, int height, bool opaque, const Rect& ink = {}) {
    auto pixels = std::make_shared<Pixels>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (opaque || (ink & Rect{x, y, x + 1, y + 1}) == Rect{x, y, x + 1, y + 1})
                pixels->row(y)[x] = 0xFF000000U | static_cast<std::uint32_t>(x * 7 + y * 3) << 8U |
                                    static_cast<std::uint32_t>(x * y) << 16U |
                                    static_cast<std::uint32_t>(y * 11);
    pixels->opaque = opaque;
    return pixels;
}

Draw placed(const SharedPixels& pixels, int left, int top, std::uint8_t alpha = 0xFF) {
    return {Rect{0, 0, pixels->width(), pixels->height()}.moved(left, top), pixels,
            Transform::shift({-left, -top}), std::uint32_t{alpha} << 24U};
}

TEST(Differences, AreWhereSomethingShowsAndNotWhereItIsHidden) {
    const Rect frame{0, 0, 300, 200};
    const Draw ground = placed(picture(300, 200, true), 0, 0);
    const Draw cover = placed(picture(200, 200, true), 100, 0);
    const SharedPixels spot = picture(300, 200, false, {40, 40, 50, 50});
    const Draw under = placed(picture(50, 50, true), 170, 70, 0x40);
    struct Case {
        const char* what;
        DrawList before, after;
        std::vector<Rect> changed;
    };
    const std::vector<Case> cases{
        {"a spot on a large clear picture fades",
         {ground, placed(spot, 0, 0, 0x80)},
         {ground, placed(spot, 0, 0, 0x40)},
         {{32, 32, 64, 64}}},
        {"the spot moves",
         {ground, placed(spot, 0, 0)},
         {ground, placed(spot, 32, 96)},
         {{32, 32, 64, 64}, {64, 128, 96, 160}}},
        {"it fades beneath an opaque cover",
         {ground, under, cover},
         {ground, placed(under.pixels, 170, 70, 0x80), cover},
         {}},
        {"the cover goes", {ground, under, cover}, {ground, under}, {{96, 0, 300, 200}}},
        {"two changes far apart",
         {ground},
         {ground, placed(spot, 0, 0), placed(spot, 240, 140)},
         {{32, 32, 64, 64}, {256, 160, 300, 192}, {256, 160 + 32, 300, 200}}},
    };
    for (const Case& one : cases) {
        const auto changed = differences(one.before, one.after, frame);
        std::int64_t pixels = 0;
        for (const Rect& rect : changed) pixels += rect.pixelCount();
        std::int64_t wanted = 0;
        for (const Rect& rect : one.changed) wanted += rect.pixelCount();
        EXPECT_EQ(pixels, wanted) << one.what;
        for (const Rect& rect : one.changed) {
            std::int64_t covered = 0;
            for (const Rect& other : changed) covered += (rect & other).pixelCount();
            EXPECT_EQ(covered, rect.pixelCount()) << one.what;
        }
    }
}

/// A scene picture not known to be opaque, though it is so but for a clear hole and a half-clear patch,
/// both on whole squares of its opacity record so that what hides what can be told pixel by pixel.
SharedPixels sceneWithSky() {
    auto scene = std::const_pointer_cast<Pixels>(picture(296, 200, true));
    scene->opaque = false;
    for (int y = 48; y < 96; ++y) std::fill(scene->row(y) + 104, scene->row(y) + 152, 0U);
    for (int y = 120; y < 160; ++y) std::fill(scene->row(y) + 200, scene->row(y) + 240, 0x80402010U);
    return scene;
}

/// A wide strip of cloud beneath the scene, drifting by a pixel.
struct Drift {
    DrawList before, after;
};

Drift driftBeneath(const SharedPixels& scene, int left, int top) {
    const Draw ground = placed(picture(320, 240, true), 0, 0);
    const SharedPixels clouds = picture(400, 130, false, {0, 0, 400, 130});
    return {{ground, placed(clouds, -40, 40), placed(scene, left, top)},
            {ground, placed(clouds, -39, 40), placed(scene, left, top)}};
}

/// The second ends where the frame of the damage test does, within a tile.
const std::vector<Point> scenePlaces{{0, 0}, {14, 7}, {-20, 45}, {40, -3}};

TEST(Differences, AMoveBeneathAPictureShowsOnlyWhereThePictureIsNotOpaque) {
    // Cut across its last column and row of tiles.
    const Rect frame{0, 0, 310, 240};
    const SharedPixels scene = sceneWithSky();
    for (const Point& place : scenePlaces) {
        const int left = static_cast<int>(place.x), top = static_cast<int>(place.y);
        const Drift drift = driftBeneath(scene, left, top);
        const auto changed = differences(drift.before, drift.after, frame);
        const Rect moved = drift.before[1].rect | drift.after[1].rect;
        const Rect onFrame = drift.before[2].rect;
        for (int y = 0; y < frame.bottom; y += damageTile) {
            for (int x = 0; x < frame.right; x += damageTile) {
                const Rect tile = Rect{x, y, x + damageTile, y + damageTile} & frame;
                bool hidden = (tile & onFrame) == tile;
                for (int at = tile.top; hidden && at < tile.bottom; ++at)
                    for (int across = tile.left; hidden && across < tile.right; ++across)
                        hidden = scene->row(at - top)[across - left] >> 24U == 0xFFU;
                const bool wanted = !(tile & moved).empty() && !hidden;
                const bool marked =
                    std::ranges::any_of(changed, [&](const Rect& rect) { return (rect & tile) == tile; });
                EXPECT_EQ(marked, wanted) << "scene at " << left << "," << top << ", tile " << x << "," << y;
            }
        }
    }
}

TEST(Differences, AMoveBeneathATurnedPictureShowsOnlyWhereWhatItSamplesThereIsNotAllOpaque) {
    // A square turned about the frame's middle, opaque but for a clear hole at its centre.
    auto square = std::make_shared<Pixels>(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            square->row(y)[x] = std::hypot(x - 99.5, y - 99.5) < 20 ? 0 : 0xFF336699U;
    const Transform toFrame = Transform::placing({160, 120}, 30, 1, 1) * Transform::shift({-100, -100});
    const Draw turned{Rect::around(toFrame.around(square->rect().area())), square, toFrame.inverse(),
                      0xFF000000U};
    const Rect frame{0, 0, 320, 240};
    const auto beneath = [&](int left) {
        return Draw{{left, 40, left + 240, 200}, nullptr, {}, 0xFFFF0000U};
    };
    const auto changed = differences({beneath(40), turned}, {beneath(48), turned}, frame);
    int shown = 0;
    for (int y = 0; y < frame.bottom; y += damageTile)
        for (int x = 0; x < frame.right; x += damageTile) {
            const Rect tile = Rect{x, y, x + damageTile, y + damageTile} & frame;
            const bool marked =
                std::ranges::any_of(changed, [&](const Rect& rect) { return (rect & tile) == tile; });
            shown += marked;
            // Whether all of the tile lies within the square, a pixel's reach in, and well clear of the hole:
            // what is judged opaque goes by squares of a few pixels, around the upright box of what a tile
            // reads.
            bool opaque = true;
            for (const Point corner :
                 {Point{tile.left - 2.0, tile.top - 2.0}, Point{tile.right + 2.0, tile.top - 2.0},
                  Point{tile.left - 2.0, tile.bottom + 2.0}, Point{tile.right + 2.0, tile.bottom + 2.0}}) {
                const Point at = toFrame.inverse()(corner);
                opaque = opaque && at.x > 0 && at.y > 0 && at.x < 200 && at.y < 200;
            }
            const double nearest = std::hypot(std::clamp(160.0, 1.0 * tile.left, 1.0 * tile.right) - 160,
                                              std::clamp(120.0, 1.0 * tile.top, 1.0 * tile.bottom) - 120);
            if (opaque && nearest > 40) {
                EXPECT_FALSE(marked) << "tile " << x << "," << y;
            }
            if (nearest < 20) {
                EXPECT_TRUE(marked) << "through the hole, tile " << x << "," << y;
            }
        }
    EXPECT_GT(shown, 4) << "beside the square";
}

TEST(Differences, AWheelThatTurnsShowsWhereItsRimLiesAndNotInItsClearMiddleOrBeyondIt) {
    // A rim from 60 to 90 pixels out, clear within and beyond, turned about the frame's middle by a degree.
    auto wheel = std::make_shared<Pixels>(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const double reach = std::hypot(x - 99.5, y - 99.5);
            wheel->row(y)[x] = reach > 60 && reach < 90 ? 0xFF336699U : 0;
        }
    const Point middle{160, 120};
    const auto turnedBy = [&](double degrees) {
        const Transform toFrame = Transform::placing(middle, degrees, 1, 1) * Transform::shift({-100, -100});
        return Draw{Rect::around(toFrame.around(wheel->rect().area())), wheel, toFrame.inverse(),
                    0xFF000000U};
    };
    const Rect frame{0, 0, 320, 240};
    const Draw ground{frame, nullptr, {}, 0xFF000000U};
    const DrawList before{ground, turnedBy(30)}, after{ground, turnedBy(31)};
    const auto changed = differences(before, after, frame);
    // What changed, laid over the frame before, is the frame after.
    Pixels anew(320, 240), redrawn(320, 240);
    composite(after, 0, anew, {frame});
    composite(before, 0, redrawn, {frame});
    composite(after, 0, redrawn, changed);
    EXPECT_TRUE(std::equal(anew.row(0), anew.row(240), redrawn.row(0)));
    for (int y = 0; y < frame.bottom; y += damageTile)
        for (int x = 0; x < frame.right; x += damageTile) {
            const Rect tile = Rect{x, y, x + damageTile, y + damageTile} & frame;
            const bool marked =
                std::ranges::any_of(changed, [&](const Rect& rect) { return (rect & tile) == tile; });
            const double nearest =
                std::hypot(std::clamp(middle.x, 1.0 * tile.left, 1.0 * tile.right) - middle.x,
                           std::clamp(middle.y, 1.0 * tile.top, 1.0 * tile.bottom) - middle.y);
            double farthest = 0;
            for (const Point corner :
                 {Point{1.0 * tile.left, 1.0 * tile.top}, Point{1.0 * tile.right, 1.0 * tile.top},
                  Point{1.0 * tile.left, 1.0 * tile.bottom}, Point{1.0 * tile.right, 1.0 * tile.bottom}})
                farthest = std::max(farthest, std::hypot(corner.x - middle.x, corner.y - middle.y));
            if (nearest < 88 && farthest > 62) {
                EXPECT_TRUE(marked) << "on the rim, tile " << x << "," << y;
            }
            // What a tile reads of the wheel is judged by the upright box around it, a pixel's reach and
            // squares of a few pixels: half a tile's worth of room either way.
            if (farthest < 60 - damageTile / 2 || nearest > 90 + damageTile / 2) {
                EXPECT_FALSE(marked) << "clear, tile " << x << "," << y;
            }
        }
}

TEST(Differences, WorkedOutFrameAfterFrameAreThoseOfEachPairAlone) {
    // Covers come and go, and pictures opaque in places drift beneath and above one another, so that what
    // hides each tile changes from one list to the next.
    const Rect frame{0, 0, 310, 240};
    const Draw ground = placed(picture(320, 240, true), 0, 0);
    const Draw cover = placed(picture(200, 200, true), 100, 0);
    const SharedPixels scene = sceneWithSky();
    const SharedPixels spot = picture(300, 200, false, {40, 40, 50, 50});
    const std::vector<DrawList> lists{
        {ground},
        {ground, placed(spot, 96, 32)},
        {ground, placed(spot, 96, 32), cover},
        {ground, cover},  // the spot goes beneath the cover, which changes nothing
        {ground, cover, placed(scene, 0, 0)},
        {ground, placed(spot, 96, 32), cover, placed(scene, 14, 7)},
        {ground, placed(spot, 32, 96), placed(scene, 14, 7)},
        {placed(scene, 40, -3)},
        {ground, placed(spot, 0, 0, 0x80), placed(scene, -20, 45)},
    };
    std::vector<std::size_t> covers;
    for (std::size_t at = 1; at < lists.size(); ++at)
        EXPECT_EQ(differences(lists[at - 1], lists[at], frame, covers),
                  differences(lists[at - 1], lists[at], frame))
            << "list " << at;
}

TEST(Compositing, PartsHiddenByAPictureThatIsOpaqueInPlacesAreMadeAsIfAnew) {
    const SharedPixels scene = sceneWithSky();
    for (const Point& place : scenePlaces) {
        const Drift drift = driftBeneath(scene, static_cast<int>(place.x), static_cast<int>(place.y));
        Pixels anew(320, 240);
        composite(drift.after, 0, anew, {anew.rect()});
        // What changed, laid over the frame before.
        Pixels redrawn(320, 240);
        composite(drift.before, 0, redrawn, {redrawn.rect()});
        composite(drift.after, 0, redrawn, differences(drift.before, drift.after, redrawn.rect()));
        EXPECT_TRUE(std::equal(anew.row(0), anew.row(240), redrawn.row(0))) << place.x << "," << place.y;
        // Tile by tile over leftovers, where a tile wrongly taken as hidden keeps them.
        Pixels tiled(320, 240);
        std::fill(tiled.row(0), tiled.row(240), 0xFF123456U);
        std::vector<Rect> tiles;
        for (int y = 0; y < 240; y += 24)
            for (int x = 0; x < 320; x += 20) tiles.push_back({x, y, x + 20, y + 24});
        composite(drift.after, 0, tiled, tiles);
        EXPECT_TRUE(std::equal(anew.row(0), anew.row(240), tiled.row(0))) << place.x << "," << place.y;
    }
}

TEST(Compositing, APictureFadingInWhereItIsOpaqueGivesWhatTheGeneralBlendGives) {
    // Pictures hold the same pixels at the same place, so the one below is laid further up and left. Each
    // is known to be opaque, or is so only where the frame is, as water cut to its shore over a scene whose
    // sky is clear.
    const Rect frame{0, 0, 37, 20};
    const SharedPixels opaque = picture(37, 20, true), opaqueHere = picture(37, 26, false, frame);
    const SharedPixels opaqueBelow = picture(40, 23, true),
                       opaqueHereBelow = picture(40, 29, false, frame.moved(3, 3));
    // The general blend is made of one that is clear just beyond the frame, so not taken as opaque in it.
    const SharedPixels general = picture(40, 20, false, frame);
    const Draw between = placed(picture(37, 20, false, {3, 3, 30, 12}), 0, 0, 0xC0);
    for (const SharedPixels& below : {opaqueBelow, opaqueHereBelow}) {
        for (const SharedPixels& above : {opaque, opaqueHere}) {
            for (const std::uint8_t alpha : {0x01, 0x5A, 0xFE}) {
                for (const bool covered : {false, true}) {
                    DrawList fast{placed(below, -3, -3)};
                    if (covered) fast.push_back(between);
                    fast.push_back(placed(above, 0, 0, alpha));
                    DrawList slow = fast;
                    slow.back() = placed(general, 0, 0, alpha);
                    Pixels one(37, 20);
                    Pixels other(37, 20);
                    composite(fast, 0, one, {one.rect()});
                    composite(slow, 0, other, {other.rect()});
                    EXPECT_TRUE(std::equal(one.row(0), one.row(20), other.row(0)))
                        << below->opaque << above->opaque << int{alpha} << covered;
                }
            }
        }
    }
}

TEST(Compositing, AFrameMadeUnhurriedOnOneThreadIsTheFrameMadeOnEveryCore) {
    // Large enough to be shared out when hurried: a water picture fading over another, beneath a scene
    // with sky, and clouds drifting behind that.
    const SharedPixels scene = sceneWithSky();
    const SharedPixels water = picture(1000, 420, true), ripple = picture(1000, 420, true);
    const Draw clouds = placed(picture(700, 130, false, {20, 10, 500, 120}), -30, 40);
    const auto scenery = [&](int drift, std::uint8_t fade) {
        Draw moved = clouds;
        moved.rect = moved.rect.moved(drift, 0);
        moved.toPixels = Transform::shift({30.0 - drift, -40});
        return DrawList{placed(picture(1000, 500, true), 0, 0), moved, placed(scene, 170, 20),
                        placed(water, 0, 80), placed(ripple, 0, 80, fade)};
    };
    const DrawList before = scenery(0, 0x33), after = scenery(1, 0x66);
    const auto made = [&](Haste haste) {
        Pixels frame(1000, 500);
        composite(before, 0, frame, {frame.rect()}, haste);
        composite(after, 0, frame, differences(before, after, frame.rect()), haste);
        return frame;
    };
    const Pixels hurried = made(Haste::now), unhurried = made(Haste::unhurried);
    Pixels anew(1000, 500);
    composite(after, 0, anew, {anew.rect()});
    EXPECT_TRUE(std::equal(hurried.row(0), hurried.row(500), unhurried.row(0)));
    EXPECT_TRUE(std::equal(anew.row(0), anew.row(500), unhurried.row(0)));
}
/// One pixel sampled by itself, plainly: its four neighbours, none beyond the source's edges, mixed down and
/// then across on weights of 8 bits, from a position in fixed point with 24 bits below the whole pixel.
std::uint32_t sampledAlone(const Pixels& source, std::int64_t x, std::int64_t y) {
    const auto at = [&](std::int64_t column, std::int64_t row) -> std::uint32_t {
        const bool beyond = column < 0 || row < 0 || column >= source.width() || row >= source.height();
        return beyond ? 0 : source.row(static_cast<int>(row))[column];
    };
    const std::int64_t column = x >> 24, row = y >> 24;
    const auto across = static_cast<int>(x >> 16 & 0xFF), down = static_cast<int>(y >> 16 & 0xFF);
    const auto mix = [](int from, int to, int weight) { return ((from << 8) + (to - from) * weight) >> 8; };
    std::uint32_t pixel = 0;
    for (const unsigned shift : {0U, 8U, 16U, 24U}) {
        const auto channel = [&](std::int64_t atColumn, std::int64_t atRow) {
            return static_cast<int>(at(atColumn, atRow) >> shift & 0xFFU);
        };
        const int left = mix(channel(column, row), channel(column, row + 1), down);
        const int right = mix(channel(column + 1, row), channel(column + 1, row + 1), down);
        pixel |= static_cast<std::uint32_t>(mix(left, right, across)) << shift;
    }
    return pixel;
}

TEST(Turning, GivesWhatEachPixelSampledAloneGivesWithinTheSourceAndOnAndBeyondItsEdges) {
    // Sources large and tiny, turned, grown and shrunk (by ten, too far to be made sixteen pixels at a time
    // but not eight, and by twenty, so far that it is sampled a pixel at a time), onto a target wider than
    // the stretches that are made together, and either around the source or shifted so that it runs off
    // the target.
    std::mt19937 random(17);
    const auto noise = [&](int width, int height) {
        Pixels pixels(width, height);
        for (int y = 0; y < height; ++y)
            for (std::uint32_t& pixel : std::span(pixels.row(y), width)) pixel = random();
        return pixels;
    };
    const auto fixed = [](double value) { return std::llround(std::ldexp(value, 24)); };
    Pixels target(77, 23);
    for (const Pixels& source : {noise(53, 41), noise(1, 1), noise(2, 3), noise(90, 9), noise(400, 30)}) {
        for (const double degrees : {0.0, 7.0, 30.0, 45.0, 90.0, 135.0, 180.0, 200.0, 270.0, -33.0}) {
            for (const double scale : {0.7, 1.0, 1.4, 10.0, 20.0}) {
                for (const Point shift : {Point{0, 0}, Point{-30, 12}}) {
                    const Transform toSource =
                        Transform::placing({source.width() / 2.0, source.height() / 2.0}, degrees, scale,
                                           scale) *
                        Transform::shift(Point{-38.5, -11.5} + shift);
                    sampleTurned(source, toSource, target);
                    int wrong = 0;
                    for (int row = 0; row < target.height(); ++row) {
                        const Point start = toSource({0.5, row + 0.5}) - Point{0.5, 0.5};
                        for (int column = 0; column < target.width(); ++column) {
                            const std::uint32_t alone =
                                sampledAlone(source, fixed(start.x) + column * fixed(toSource.a),
                                             fixed(start.y) + column * fixed(toSource.b));
                            if (target.row(row)[column] != alone) ++wrong;
                        }
                    }
                    EXPECT_EQ(wrong, 0) << source.width() << "x" << source.height() << " turned " << degrees
                                        << ", grown " << scale << ", shifted " << shift.x;
                }
            }
        }
    }
}

TEST(Resampling, GivesWhatEachPixelMadeAloneGivesShrunkOrGrownAndAtTheEdges) {
    // Pixels are made two at a time where the processor can: by the same sums as one by one, also where the
    // two take different numbers of taps, as at the edges, and for the last of an odd row.
    std::mt19937 random(23);
    Pixels source(37, 29);
    for (int y = 0; y < source.height(); ++y)
        for (std::uint32_t& pixel : std::span(source.row(y), source.width())) {
            const std::uint32_t alpha = random() % 256;
            pixel = alpha << 24U;
            for (const unsigned shift : {0U, 8U, 16U})
                pixel |= (alpha == 0 ? 0 : random() % (alpha + 1)) << shift;
        }
    const Rect part{3, 2, 34, 27};
    for (const double scale : {0.3, 0.5, 1.7, 3.1}) {
        const Transform toTarget{scale, 0, 0, scale, 0.4, -0.3};
        const Rect around = Rect::around(toTarget.around(part.area()));
        const Rect rect{std::max(0, around.left - 2), std::max(0, around.top - 2), around.right + 2,
                        around.bottom + 2};
        Pixels whole(rect.right, rect.bottom), alone(rect.right, rect.bottom);
        resample(source, part, toTarget, whole, rect);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                resample(source, part, toTarget, alone, {x, y, x + 1, y + 1});
        int wrong = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) wrong += whole.row(y)[x] != alone.row(y)[x];
        EXPECT_EQ(wrong, 0) << "scaled " << scale;
    }
}

TEST(Compositing, APictureTurnedAndGreatlyStretchedShowsAsIfSampledAtEveryPixelAndAlikeInAnyPart) {
    // Soft, as the glows that are so stretched: a plain gradient. Turning it on a grid changes nothing but
    // the rounding. A sharp picture is turned on a grid only when stretched further, and a finer one.
    auto smooth = std::make_shared<Pixels>(40, 30);
    auto sharp = std::make_shared<Pixels>(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            smooth->row(y)[x] = 0xFF000000U | static_cast<std::uint32_t>(x * 6) << 16U |
                                static_cast<std::uint32_t>(y * 8) << 8U |
                                static_cast<std::uint32_t>(x + y) * 3;
            sharp->row(y)[x] = (x / 3 + y / 2) % 2 ? 0xFFFFFFFFU : 0xFF000000U;
        }
    struct Case {
        SharedPixels pixels;
        double stretch;
        std::uint32_t fade;
        /// From sampling at every pixel, at most; sampled at every pixel, the frame is that exactly.
        int apart;
    };
    for (const auto& [pixels, stretch, fade, apart] :
         {Case{smooth, 6, 0xFF, 2}, Case{smooth, 2.5, 0x80, 2}, Case{sharp, 4.5, 0xFF, 60},
          Case{sharp, 2.5, 0xFF, 0}}) {
        SCOPED_TRACE(testing::Message() << "stretched " << stretch << (pixels == sharp ? ", sharp" : ""));
        const Transform toPixels =
            Transform::placing({20, 15}, 17, 1 / stretch, 1 / stretch) * Transform::shift({-160, -120});
        const DrawList draws{{{0, 0, 320, 240}, pixels, toPixels, fade << 24U}};
        Pixels whole(320, 240), inParts(320, 240), sampled(320, 240);
        composite(draws, 0, whole, {whole.rect()});
        composite(draws, 0, inParts, {{0, 0, 320, 100}, {0, 100, 137, 240}, {137, 100, 320, 240}});
        sampleTurned(*pixels, toPixels, sampled);
        int differing = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) differing += whole.row(y)[x] != inParts.row(y)[x];
        EXPECT_EQ(differing, 0);
        int most = 0, compared = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const Point at = toPixels({x + 0.5, y + 0.5});
                if (at.x < 2 || at.y < 2 || at.x > 38 || at.y > 28)
                    continue;  // the edges fade each their own way
                ++compared;
                std::uint32_t faded = 0;
                for (const unsigned shift : {0U, 8U, 16U, 24U})
                    faded |= static_cast<std::uint32_t>(
                                 std::lround((sampled.row(y)[x] >> shift & 0xFFU) * fade / 255.0))
                             << shift;
                most = std::max(most, difference(whole.row(y)[x], faded));
            }
        EXPECT_GT(compared, 2'000);
        EXPECT_LE(most, apart);
    }
}

TEST(Compositing, APictureTurnedOverOneThatHidesAllOfAPartGivesWhatLayingEachInTurnGives) {
    // A soft glow, clear at its edges and a quarter opaque at most, as the sunburst over its page, turned on
    // a grid; and a sharp wheel, opaque with clear gaps and edges that half show, sampled at every pixel.
    auto glow = std::make_shared<Pixels>(60, 50);
    auto wheel = std::make_shared<Pixels>(150, 150);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            const auto level =
                static_cast<std::uint32_t>(std::max(0.0, 64 - std::hypot(x - 30, y - 25) * 2.5));
            glow->row(y)[x] = level << 24U | level << 16U | level / 2 << 8U | level / 3;
        }
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x) {
            const double far = std::hypot(x - 74.5, y - 74.5);
            if (far < 70 && (far < 20 || far > 60 || (x / 10 + y / 10) % 3 == 0))
                wheel->row(y)[x] =
                    far > 69 ? 0x80402010U : 0xFF000000U | static_cast<std::uint32_t>(x) << 8U | y;
        }
    ASSERT_TRUE(glow->soft());
    ASSERT_FALSE(wheel->soft());
    const Draw page = placed(picture(330, 250, true), -5, -7);
    // Laid over nothing, it changes nothing, but keeps the page and what turns from being made in one pass.
    const Draw nothing{{0, 0, 320, 240}, nullptr, {}, 0};
    struct Case {
        SharedPixels pixels;
        double shrink;
        std::uint32_t fade;
    };
    for (const auto& [pixels, shrink, fade] :
         {Case{glow, 0.2, 0xFF}, Case{glow, 0.2, 0x9C}, Case{wheel, 0.7, 0xFF}, Case{wheel, 0.7, 0x9C}}) {
        SCOPED_TRACE(testing::Message() << (pixels == glow ? "soft" : "sharp") << ", faded to " << fade);
        const Point middle{pixels->width() / 2.0, pixels->height() / 2.0};
        const Transform toPixels =
            Transform::placing(middle, 23, shrink, shrink) * Transform::shift({-160, -120});
        const Draw turned{{0, 0, 320, 240}, pixels, toPixels, fade << 24U};
        Pixels together(320, 240), inTurn(320, 240);
        const std::vector<Rect> parts{{0, 0, 320, 100}, {0, 100, 137, 240}, {137, 100, 320, 240}};
        composite({page, turned}, 0, together, parts);
        composite({page, nothing, turned}, 0, inTurn, parts);
        EXPECT_TRUE(std::equal(together.row(0), together.row(240), inTurn.row(0)));
    }
}

TEST(Pixels, BendGentlyWhereNoChangeFromOnePixelToTheNextChangesByMoreThanALimit) {
    // A gradient, with one pixel raised by `raised` levels in every channel: there, the change bends twice
    // as much, across and down.
    const auto bent = [](int width, int height, int raised) {
        Pixels pixels(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.row(y)[x] = static_cast<std::uint32_t>(4 * x + 2 * y) * 0x01010101U;
        pixels.row(height / 2)[width / 2] += static_cast<std::uint32_t>(raised) * 0x01010101U;
        return pixels.soft();
    };
    EXPECT_TRUE(bent(30, 20, 0));
    EXPECT_TRUE(bent(30, 20, Pixels::softBend / 2));
    EXPECT_FALSE(bent(30, 20, Pixels::softBend / 2 + 1));
    EXPECT_FALSE(bent(1, 20, Pixels::softBend / 2 + 1)) << "down only";
    EXPECT_FALSE(bent(30, 1, Pixels::softBend / 2 + 1)) << "across only";
    EXPECT_TRUE(bent(2, 2, 100)) << "too small to bend";
}

TEST(Workers, DoEveryPieceOnceOnThreadsKeptForTheRun) {
    std::vector<std::atomic<int>> done(500);
    inParallel(static_cast<int>(done.size()), [&](int index) {
        ++done[index];
        if (index % 100 == 0) inParallel(3, [&](int) { ++done[index]; });
    });
    for (std::size_t index = 0; index < done.size(); ++index)
        EXPECT_EQ(done[index], index % 100 ? 1 : 4) << index;

    Pixels covered(640, 480);
    inBands(covered.rect(), [&](const Rect& band) {
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x) ++covered.row(y)[x];
    });
    EXPECT_TRUE(
        std::all_of(covered.row(0), covered.row(480), [](std::uint32_t times) { return times == 1; }));

    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core has no workers";
    // Two pieces that wait for each other run on two threads at once; one of them is a worker, and with
    // threads kept for the run some worker comes back for more.
    thread_local int rounds = 0;
    const auto caller = std::this_thread::get_id();
    std::atomic<int> mostRounds = 0;
    for (int round = 0; round < 12; ++round) {
        std::atomic<int> arrived = 0;
        inParallel(2, [&](int) {
            ++arrived;
            while (arrived < 2) std::this_thread::yield();
            if (std::this_thread::get_id() != caller) mostRounds = std::max(mostRounds.load(), ++rounds);
        });
    }
    EXPECT_GT(mostRounds, 1);
}

TEST(Pixels, ComeClearEvenWhereTheyTakeTheBlockOfPixelsThatWentBefore) {
    for (int round = 0; round < 3; ++round) {
        Pixels pixels(1024, 768);
        const std::span all(pixels.row(0), pixels.row(pixels.height()));
        EXPECT_TRUE(std::ranges::all_of(all, [](std::uint32_t pixel) { return pixel == 0; }));
        std::ranges::fill(all, 0xFFFFFFFFU);
    }
}

TEST(Viewport, ShapesBeyondTheRangeGetBars) {
    const auto fitted = [](int width, int height) { return Viewport({1024, 768}, width, height, 19.5 / 9); };
    EXPECT_EQ(fitted(1920, 1080).screen, (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(fitted(1920, 1080).visible, Size(1024, 576));
    EXPECT_EQ(fitted(1920, 1080).toWindow({512, 384}), Point(960, 540));
    EXPECT_EQ(fitted(800, 1000).screen, (Rect{0, 200, 800, 800}));
    EXPECT_EQ(fitted(3000, 900).screen, (Rect{525, 0, 2475, 900}));
}

}  // namespace
}  // namespace platform::render
