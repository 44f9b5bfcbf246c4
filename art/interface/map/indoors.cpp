/*
 * Paints the room shell and the furniture that the vignettes are put together from. A call draws
 * at once and keeps nothing, so the order of calls is the order of layers: room goes first, then
 * what stands in it. Pieces such as door, table and chest have their foot at y 0 and rise into
 * negative y, so callers place them by the spot they stand on; the room's wall meets its floor
 * near y 25.
 */
#include "interface/map/miniatures.hpp"
#include "items/figures.hpp"

namespace art::model::miniature {
namespace {

void shell(const Figurine& at, const Finish& wall, Roof roof) {
    const Shape eaves = "M -126 -68 L -100 -104 100 -104 126 -68 Z";
    const Outline lump = roughened(roundedBox({0, -2, 248, 200}, 34), 5, 16);
    switch (roof) {
        case Roof::battlements: return battlement(at.at({0, 92}), 236, 190, wall);
        case Roof::rock: return at.chiselled(lump, darkCrag, 9);
        case Roof::bark: return at.solid(lump, finish::bark, 12);
        case Roof::tiles:
        case Roof::straw:
            at.solid(rounded({0, 8}, 232, 168, 2), finish::oak, 3);
            return at.solid(eaves, roof == Roof::tiles ? slates : thatch, 7);
    }
}

void opening(const Figurine& at) {
    at.solid(archway(48, 70), marbleWall, 3);
}

}  // namespace

void room(const Figurine& at, const Finish& wall, const Finish& floor, Roof roof) {
    const Shape interior = rounded({0, 6}, 216, 156, roof == Roof::rock || roof == Roof::bark ? 24 : 2);
    at.wash(rounded({7, 9}, 240, 182, 12), 0x201408, 0.45, 7);
    shell(at, wall, roof);
    // Wall and floor are made larger than the interior, 230 wide against 216, and the clip cuts
    // them to its shape; they overlap between y 24 and 26 so that no gap shows. The final outline
    // goes through at and not inside, as the clip would cut off the outer half of the line.
    const Figurine inside = at.within(interior);
    inside.solid(rounded({0, -26}, 230, 104, 0), wall, 1);
    inside.solid(rounded({0, 56}, 230, 64, 0), floor, 1);
    for (int joint = -4; joint <= 4; ++joint)
        inside.line(segment({joint * 20, 24}, {joint * 29, 86}), 0.9, 0x20140c, 0.3);
    for (const double y : {25.0, 38.0, 57.0}) inside.line(segment({-110, y}, {110, y}), 0.9, 0x20140c, 0.3);
    inside.tinted(grey(0.55)).solid("M -112 -80 L -88 -72 -88 24 -112 90 Z", wall, 1);
    inside.tinted(grey(0.8)).solid("M 112 -80 L 88 -72 88 24 112 90 Z", wall, 1);
    inside.wash(rounded({0, -76}, 260, 34, 0), 0x180c18, 0.5, 14);
    inside.glow({-10, 20}, 95, 0xffe0a0, 0.18);
    at.line(interior, 2, 0x24140a, 0.85);
}

void doorway(const Figurine& at) {
    opening(at);
    at.gradient(archway(36, 63), {0, -50}, 0x0c0810, {0, 8}, 0x44302c);
}

void door(const Figurine& at) {
    opening(at);
    at.hollow(archway(36, 63), finish::oak, 3);
    at.rod("M -16 -42 L 12 -42 M -16 -14 L 12 -14", 3, 2, finish::iron);
    at.ball({11, -28}, 2.4, finish::gold);
}

void grating(const Figurine& at) {
    doorway(at);
    at.within(archway(36, 63))
        .rod(
            "M -12 0 L -12 -64 M -4 0 L -4 -64 M 4 0 L 4 -64 M 12 0 L 12 -64 M -18 -16 L 18 -16 M -18 -42 L "
            "18 -42",
            2.2, 2.2, finish::steel);
}

void window(const Figurine& at, const Finish& glass) {
    at.solid(archway(30, 48), marbleWall, 2);
    at.at({0, -4}).solid(archway(22, 40), glass, 3);
    at.line("M 0 -4 L 0 -44 M -11 -18 L 11 -18 M -11 -31 L 11 -31", 1.4, 0x30241c);
}

void banner(const Figurine& at) {
    at.solid("M -12 -54 L 12 -54 12 0 0 -9 -12 0 Z", finish::crimson, 3);
    at.wash("M -6 -42 L 6 -42 1 -32 6 -22 -6 -22 -1 -32 Z", 0xf8d060);
    at.rod("M -15 -54 L 15 -54", 3, 3, finish::gold);
}

void sconce(const Figurine& at) {
    at.glow({0, -26}, 36, 0xffb040, 0.4);
    at.turned("M 4 -20 L 1.5 0", finish::darkWood);
    tongueOfFlame(at.at({0, -26}, 0.22));
}

void fireplace(const Figurine& at) {
    at.solid("M -34 0 L -34 -50 -22 -92 22 -92 34 -50 34 0 Z", greyWall, 4);
    at.wash(archway(44, 42), 0x140a08);
    at.at({0, -46}).solid(upright(78, 7), finish::oak, 2);
    tongueOfFlame(at.at({0, -13}, 0.36));
}

void ladder(const Figurine& at, double height) {
    // Rungs start at y -8 and are 11 units apart: a height of 64 gives -8 to -63, six rungs, and
    // one of 8 or less gives none. The rails come later and cover the rung ends.
    for (double y = -8; y > -height; y -= 11) at.rod(segment({-10, y}, {10, y}), 3, 3, finish::paleWood);
    for (const double x : {-10.0, 10.0}) at.rod(segment({x, 0}, {x, -height}), 4, 4, finish::paleWood);
}

void steps(const Figurine& at, int count, const Finish& stone) {
    // The highest step goes first, so that a lower, nearer one covers its foot. A step is 12 high
    // but rises 11, which leaves one unit of overlap and no gap.
    for (int step = count - 1; step >= 0; --step)
        at.at({step * 11, -step * 11}).chiselled(upright(44, 12), stone, 3);
}

// Top and foot mouldings keep their size, ten units apiece, and height stretches the shaft between
// them. The height has to exceed 20, or the points of the profile run back over each other.
void column(const Figurine& at, double height) {
    at.turned(Outline{{12, -height}, {12, 5 - height}, {7, 10 - height}, {8, -10}, {12, -6}, {12, 0}},
              finish::ivory);
}

void pedestal(const Figurine& at, const Finish& glass) {
    groundShadow(at, 16);
    column(at.at({0, 0}, 1.25), 32);
    at.glow({0, -51}, 32, glass.light(), 0.55);
    at.ball({0, -51}, 12, glass);
}

void rug(const Figurine& at, const Finish& cloth) {
    at.solid("M -42 -16 L 42 -16 54 16 -54 16 Z", cloth, 1.5);
    at.line("M -38 -12 L 38 -12 47 12 -47 12 Z M -20 0 L 0 -7 20 0 0 7 Z", 1.6, 0xf0c860);
}

// Things on a table belong between y -38 and -24, its top surface; the strip down to -18 is the
// front edge. The legs stand 7 in from both ends, so a width under 14 would swap them.
void table(const Figurine& at, double width, const Finish& top) {
    const double half = width / 2;
    groundShadow(at, half * 0.8);
    for (const double x : {7 - half, half - 7}) at.rod(segment({x, -22}, {x, 0}), 6, 4.6, finish::darkWood);
    at.chiselled(
        Outline{{7 - half, -38}, {half - 7, -38}, {half, -24}, {half, -18}, {-half, -18}, {-half, -24}}, top,
        3);
}

void bed(const Figurine& at, const Finish& quilt) {
    groundShadow(at, 38);
    at.at({0, -30}).solid(archway(62, 46), finish::oak, 4);
    at.solid(rounded({0, -46}, 46, 16, 7), finish::ivory, 7);
    at.solid("M -31 -42 L 31 -42 39 -6 -39 -6 Z", quilt, 9);
    at.solid(upright(82, 13), finish::oak, 3);
}

void bookcase(const Figurine& at) {
    constexpr uint32_t bindings[]{0xa83030, 0x3c7850, 0xd0a040, 0x385c9c, 0x845030};
    at.solid(upright(48, 78), finish::darkWood, 3);
    // Three shelves of six books. book * 3 % 5 walks through the five colours as 0, 3, 1, 4, 2,
    // and since a shelf holds six, the next one starts at another colour: book 6 gives 18 % 5 = 3.
    for (int book = 0; book < 18; ++book) {
        at.at({book % 6 * 6.6 - 16.5, -6 - book / 6 * 23})
            .wash(upright(5.4, 13 + 6 * hash(book, 1)), bindings[book * 3 % 5]);
    }
}

void barrel(const Figurine& at) {
    groundShadow(at, 13);
    at.turned("~ 12 -34 16 -17 12 0", finish::oak);
    at.rod("M -14 -26 Q 0 -22 14 -26 M -14 -9 Q 0 -5 14 -9", 2.4, 2.4, finish::iron);
    at.hollow(ellipse({0, -34}, 12, 3.6), finish::paleWood, 2);
}

void chest(const Figurine& at) {
    groundShadow(at, 20);
    at.solid("M -22 0 L -22 -20 Q -22 -32 -12 -32 L 12 -32 Q 22 -32 22 -20 L 22 0 Z", finish::oak, 5);
    at.rod("M -21 -18 L 21 -18 M -13 -31 L -13 -1 M 13 -31 L 13 -1", 3, 3, finish::gold);
    at.ball({0, -16}, 4, finish::gold);
}

void hay(const Figurine& at) {
    at.solid(roughened(loop({{-34, 0}, {-22, -20}, {0, -32}, {24, -18}, {34, 0}, {0, 5}}), 3, 3), thatch, 16);
}

void wheel(const Figurine& at, const Finish& finish) {
    // The spokes reach to 22 and come first, so that the toothed ring around the disc of radius 19
    // covers their ends.
    at.rod("M -22 0 L 22 0 M 0 -22 L 0 22", 5, 5, finish);
    at.solid(cog({0, 0}, 32, 26, 12) + disc({0, 0}, 19), finish, 2);
    at.ball({0, 0}, 6, finish::iron);
}

}  // namespace art::model::miniature
