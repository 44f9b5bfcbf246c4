/*
 * Assembles the finished map sheet and writes it out as four quarters, together with the fog mask
 * and the two pictures of the marker. The layers depend on their order: terrain first, then the
 * ways, then the places that sit on top of them, and last the border. The sheet is cropped only
 * once these are done, so roads and scenery run on across the seams. Fog and marker are painted on
 * canvases of their own and share nothing with the sheet.
 */
#include "interface/fittings.hpp"
#include "interface/map/miniatures.hpp"
#include "interface/map/terrain.hpp"

namespace art::model::miniature {
namespace {

/// Each way runs through these cells.
const std::vector<std::vector<int>> ways{
    {168, 157, 135, 102, 91, 47, 49, 53, 64, 66},  // from the bridge through the castle
    {168, 169, 158},
    {169, 159, 148, 149},
    {157, 156},
    {157, 145},
    {135, 133, 144},
    {134, 123},
    {135, 138, 127},
    {136, 114, 126},
    {102, 101, 112, 111},
    {91, 93, 82},
    {92, 103},
    {93, 104, 106, 96, 97},
    {96, 107},
    {106, 51, 18, 19, 8, 5},
    {18, 30},
    {73, 74, 63},
    {73, 70, 59},
    {49, 37, 15},
    {49, 38},
    {50, 28},
    {52, 41},
    {52, 42, 32, 44, 42},
};

// Tracks are gathered first and then painted in three passes: dark edge, pale road, red dashes.
// Painting one way at a time would let the edge of a later way cut across the road of an earlier
// one at a junction.
void paintWays(Canvas& c) {
    std::vector<Outline> tracks;
    for (const std::vector<int>& cells : ways) {
        Outline stops;
        for (const int cell : cells) stops.push_back(centreOfCell(cell));
        tracks.push_back(resampled(stops, 7));
        // The wobble depends on position alone, so two ways that pass through the same cell centre
        // are shifted alike there and still meet.
        for (Point& p : tracks.back())
            p = p + Point{noise(p.y / 90, p.x / 90) - 0.5, noise(p.x / 90, p.y / 90 + 7) - 0.5} * 34;
    }
    for (const Outline& track : tracks) line(c, track, 31, rgb(0x70502c), 0.8);
    for (const Outline& track : tracks) line(c, track, 26, rgb(0xf4e0ac));
    for (const Outline& track : tracks) {
        // Points are 7 apart and each third segment is drawn, which gives dashes of about 7 with
        // gaps of about 14.
        for (size_t i = 0; i + 1 < track.size(); i += 3) line(c, {track[i], track[i + 1]}, 5, rgb(0xa82c20));
    }
}

void travelFrame(const Figurine& f) {
    const Shape frame = rounded({0, 0}, 268, 222, 26);
    f.wash(frame + rounded({0, 0}, 238, 192, 16), 0xfff0a8, 0.7, 8);
    f.line(frame, 12, 0x1c58b0);
    f.rod(frame, 4.6, 4.6, finish::gold);
}

void travelBadge(const Figurine& f) {
    f.glow({0, 0}, 62, 0xfff8d0, 0.7);
    roundel(f, finish::glazed(0x1c58a0));
    compassRose(f.at({0, 0}, 0.74));
}

// Frames go down before the pictures and badges after them, so no frame covers a picture and no
// picture, even of a neighbouring place, covers a badge.
void paintPlaces(const Figurine& map) {
    const auto cellOf = [&](dv::MapKey key) { return map.at(centreOfCell(dv::mapPlaceOf(key).cell)); };
    for (const dv::FastTravelPoint& point : dv::fastTravelPoints) travelFrame(cellOf(point.key));
    for (const dv::MapPlace& place : dv::mapPlaces) {
        countryVignette(cellOf(place.key), place.key);
        castleVignette(cellOf(place.key), place.key);
    }
    for (const dv::FastTravelPoint& point : dv::fastTravelPoints)
        travelBadge(cellOf(point.key).at({-108, 84}, 0.62));
}

/// Thins at its rim to the shade of the cells around it, which the game draws as 0.6 black.
Canvas fog() {
    Canvas c = Canvas::centred(dv::mapCellWidth, dv::mapCellHeight, 1);
    paint(c, box(c.area()), [&](Point p) {
        // Distance to the nearest edge of the cell. At 0 the paint is black with opacity 0.6; from
        // 4 units inwards it is full mist and opaque, so the blend stays a thin rim.
        const double inward = std::min(c.area().right() - std::abs(p.x), c.area().bottom() - std::abs(p.y));
        const double billow = fbm(p.x / 55 + 9, p.y / 34 + 9, 5);
        const Colour mist = Ramp{0x303020, 0x48462e, 0x646048}(billow * 1.4 - 0.2);
        return Paint{mist * ease(0, 4, inward), mix(0.6, 1, ease(0, 4, inward))};
    });
    return c;
}

void paintMarker(Output& out) {
    Canvas light = Canvas::centred(320, 280, 1), rim = light.layer();
    // The stretch turns the radius of 158 into about 136 vertically, which keeps the glow inside
    // the 320 by 280 canvas.
    Figurine(light).stretched({1, 0.86}).glow({0, 0}, 158, 0xfff0a0, 0.4);
    out.picture("images/map/glow.png", light);
    const Figurine f(rim);
    f.wash(ellipse({0, 0}, 124, 106) + ellipse({0, 0}, 106, 88), 0xffd040, 0.9, 8);
    f.line(ellipse({0, 0}, 115, 97), 3.4, white);
    f.solid("M 0 -62 C -10 -80 -19 -88 -19 -101 C -19 -126 19 -126 19 -101 C 19 -88 10 -80 0 -62 Z",
            finish::redPaint, 12);
    f.ball({0, -101}, 7, finish::ivory);
    out.picture("images/map/glow2.png", rim);
}

void paintMap(Output& out) {
    Canvas c = terrain();
    paintWays(c);
    paintPlaces(Figurine(c));
    // The line is centred on the edge of the sheet, so about 8 of its 16 units show. The gold line
    // runs along that inner limit.
    line(c, closed(box(wholeMap)), 16, rgb(0x3a2214));
    line(c, closed(box(wholeMap.grown(-8))), 3, tones::gold(0.6));

    // Each quarter is a centre and a size. The left ones cover x from 0 to 1728 and the right ones
    // 1728 to 3168, meeting without overlap; the order gives the file numbers, left to right and
    // then down.
    constexpr Area quarters[]{
        {864, 952, 1728, 1904}, {2448, 952, 1440, 1904}, {864, 2856, 1728, 1904}, {2448, 2856, 1440, 1904}};
    int number = 0;
    for (const Area quarter : quarters)
        out.picture("images/map/map_" + std::to_string(++number) + ".jpg", c.cropped(quarter));
    out.picture("images/map/mask.png", fog());
    paintMarker(out);
}

const Place map{"map", paintMap};

}  // namespace
}  // namespace art::model::miniature
