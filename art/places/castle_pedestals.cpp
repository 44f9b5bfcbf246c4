// The close-ups of the four castle pedestals, each in the room it stands in.
#include "places/castle_pedestals.hpp"

#include "kit/castle.hpp"
#include "kit/hall.hpp"
#include "kit/interior.hpp"

namespace art {
namespace {

constexpr Ramp towerStone{0x34383c, 0x60666a, 0x8c9290, 0xbcbeb4};
constexpr Ramp woad{0x081428, 0x143058, 0x28589c, 0x6c9cd8};
constexpr Camera towerCamera{250, 1.6, 760, 512};

Pedestal bluePedestal(const View& view) {
    return {view, Item::blue_ball, {508, 565}, {508, 330}};
}

/// Blue and white tiles in a compass rose about (0, 0).
Material compassTiles(double radius) {
    return [=](Point p) {
        const Cell tile = cellAt(p * 14);
        const Point at = tile.centre / 14;
        const double out = length(at) / radius, point = std::abs(std::cos(angleOf(at) * 4));
        const bool rose = out < 0.25 + 0.6 * std::pow(point, 6) || std::abs(out - 0.92) < 0.05;
        const Colour colour = rose ? woad(0.45 + tile.id * 0.4) : towerStone(0.55 + tile.id * 0.35);
        return Texel{colour * (0.6 + 0.4 * ease(0, 0.12, tile.edge)), ease(0, 0.2, tile.edge) * 0.002, 0.2};
    };
}

Canvas skyThroughSlit() {
    Canvas c(wholeScene, 1);
    valleyFromAbove(c, 330, 3);
    return c;
}

/// A round tower room: its curved wall stands in many short walls, under a ceiling of heavy beams.
void towerRoom(Canvas& c) {
    c.view = {towerCamera, {0.2, 0.22, 0.28}, {sunFrom({-0.8, 0.6, -0.1}, afternoonSun * 0.9)}};
    const View& view = c.view;
    Outline curve;
    for (int i = -6; i <= 6; ++i) {
        const double a = i * 0.26;
        curve.push_back(view.project(Vec3{std::sin(a) * 3.1, 0, 3.6 + std::cos(a) * 2.2}));
    }
    Room room(view, curve, 3.6);
    const Opening slit = room.window(4, {355, 300, 40, 150}, Opening::round);
    const Opening niche = room.window(7, {672, 330, 70, 110}, Opening::round);
    Solid s;
    const Material walls = masonry(0.36, 0.2, towerStone, 0.02);
    room.build(s, {walls, planks(0.24, tones::oak), timber(tones::oldOak)});
    room.joists(s, 0.9, 0.24, timber(tones::oldOak));
    room.band(s, 0, 0.25, 0.05, rock(towerStone * grey(0.7)));
    room.band(s, 2.2, 2.45, 0.12, timber(tones::oldOak));
    surround(s, slit, 0.16, towerStone);
    outlook(s, slit, 0.6, skyThroughSlit());
    recess(s, niche, 0.35, walls);
    {
        const Scope within = s.on(niche.plane, {0, 0});
        candlestick(s, {0, 0, 0.16}, 0.26);
        s.lamp({0, 0.5, -0.2}, firelight * 0.4, 0.9);
    }
    for (const double x : {-1.35, 1.35}) {
        const Vec3 foot{x, 0, 5.2};
        s.box(foot - Vec3{0.12, 0, 0.12}, foot + Vec3{0.12, 3.6, 0.12}, timber(tones::oldOak));
        s.bar(foot + Vec3{0, 2.3, 0}, foot + Vec3{-x * 0.35, 3.4, 0}, 0.14, 0.14, timber(tones::oldOak));
    }
    {
        const Scope placed = s.at(view.onGround({508, 565}));
        s.level(circle({}, 0.8), 0.003, compassTiles(0.8));
    }
    bluePedestal(view).build(s, towerStone * grey(1.5));
    for (const double y : {285.0, 200.0}) {
        const Scope hung = onWall(s, room.wall(5), {445, y});
        shelf(s, 0.62, 0.22, tones::oldOak);
        if (y > 250)
            bookRow(s, {-0.28, 0, -0.18}, 0.4, 0.26);
        else
            bottleRow(s, {-0.26, 0, -0.11}, 0.5, 0.2);
    }
    barrel(s, view.onGround({180, 560}), 0.7);
    crate(s, view.onGround({860, 560}), 0.45, 0.3);
    s.lamp({0.4, 2.1, 3.2}, {0.75, 0.8, 1.0}, 2.2);
    render(c, s, {.haze = rgb(0x283848), .hazePerMetre = 0.03, .sunbeams = 0.35});
    motes(c, {300, 220, 300, 300}, 60, rgb(0xe0ecff));
}

PedestalRoom towerRoomSetting() {
    return {bluePedestal(View{towerCamera}), towerRoom};
}

/// The family, by the scene of the room that each pedestal stands in.
struct Member {
    const char* room;
    PedestalRoom (*setting)();
};
constexpr Member family[]{{"vavide_bedroom_hidden_room", hiddenRoomOfBedroom},
                          {"vavide_main_hall_2_room", sunChapel},
                          {"vavide_throne_passage_room", passageVault},
                          {"vavide_tower_room", towerRoomSetting}};

const std::vector<Place> closeUps = [] {
    std::vector<Place> places;
    for (const Member& member : family) {
        places.emplace_back(std::string(member.room) + "_pedistal", [member](Output& out) {
            const PedestalRoom room = member.setting();
            // Near enough for the ball, and far enough for its emblem to stay on a wide screen.
            room.pedestal.writeCloseUp(out, member.room, Canvas(), room.paint, 1.7);
        });
    }
    return places;
}();

}  // namespace
}  // namespace art
