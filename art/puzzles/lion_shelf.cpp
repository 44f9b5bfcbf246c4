/*
 * Paints four lions of different heights, the shelf they stand on and the trail sign that shows
 * their order. carveLion builds a lion from body, mane and head in one model space, with the feet
 * at (0, 0) and the head at negative y, and scales it to the lion's height; single figures and the
 * sign both use it. solutions::vavideTowerShelf holds the slot of each lion and drives both the
 * solved preview and the sign. Lions and slots are numbered from 1, so array lookups take one off.
 */
#include "puzzles/lion_shelf.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr double shelfTop = 590, modelHeight = 340;
// Where the middle of each lion lies when it stands on the shelf. heightOf works from these, so
// moving a centre also resizes the lion.
constexpr std::array<double, 4> lionCentreY{505, 482, 451, 421};
constexpr std::array badges{Emblem::heart, Emblem::key, Emblem::hourglass, Emblem::crown};
constexpr std::array<uint32_t, 4> shieldColours{0x2c6a3c, 0x24488c, 0x9c1c28, 0x54286c};

double heightOf(int lion) {
    // Twice the distance from centre to shelf: lion 1 gives 2 * (590 - 505) = 170 and lion 4 gives
    // 338. A number outside 1 to 4 makes at() throw.
    return 2 * (shelfTop - lionCentreY.at(lion - 1));
}

double slotX(int slot) {
    // Slots 1 to 4 stand at 240, 430, 620 and 810.
    return 50 + 190 * slot;
}

// Works from the tail forwards to the paws, at rising levels, so nearer parts cover those behind.
// Limbs are written for the right side and mirrored for the left.
void lionBody(Relief& r, const Stuff& hide) {
    r.mound(ribbon(path("M60 -50 C92 -70 84 -110 72 -135 C64 -155 72 -168 76 -172"), 10, 7), hide, 2, 7, 5);
    r.mound(leafShape({73, -164}, {84, -204}, 10), hide, 4, 9, 8);
    r.mound(symmetric(path("M0 -230 L46 -225 C58 -180 46 -140 46 -30 L0 -30")), hide, 4, 22, 30);
    for (const double side : {-1, 1}) {
        const Scope mirrored = r.pigment.at({}, Point{side, 1});
        r.mound(path("M30 -132 C62 -142 82 -104 77 -70 Q74 -48 64 -34 L30 -30"), hide, 8, 22, 24);
        r.mound(path("M46 -26 C44 -54 82 -54 82 -26"), hide, 20, 13, 11);
        r.mound(
            path(
                "M14 -200 C40 -222 60 -196 55 -166 C50 -130 42 -100 42 -50 L17 -50 C18 -100 10 -150 14 -200"),
            hide, 24, 17, 15);
        r.mound(path("M11 -25 C6 -64 50 -64 48 -25"), hide, 32, 14, 12);
        for (const double toe : {23, 36, 60, 71}) r.groove({{toe, -39}, {toe, -26}}, 2.6, 4);
    }
}

void lionMane(Relief& r, const Stuff& hair) {
    const Point head{0, -266};
    const Outline lock = path("M-12 0 C-15 14 -2 22 -5 38 C6 30 6 24 10 16 Q14 8 12 0 Q0 -8 -12 0");
    // Draws one lock hanging from root. side mirrors its curl and turn swings it, so a single
    // outline serves the whole mane.
    const auto tuft = [&](Point root, double turn, double side, double level) {
        const Scope placed = r.pigment.at(root, Point{side, 1}, turn);
        r.mound(lock, hair, level, 8, 7);
        r.groove(path("M-3 2 C-5 12 2 18 0 26"), 2, 2);
    };
    // Row n has n + 1 tufts, ten in all, narrowing to one at the bottom. Higher rows come later
    // and at a higher level, so they overlap the lower ones.
    for (int row = 0; row < 4; ++row) {
        for (int i = -row; i <= row; i += 2)
            tuft({i * 11, -180 - row * 15}, -i * 0.05, i < 0 ? -1 : 1, 36 + row * 2);
    }
    r.mound(oval(head - Point{0, 6}, 60, 62), hair, 34, 12, 14);
    // The outer ring goes first at level 41.75 and the inner one last at 53.85, so the inner locks
    // lie on top.
    for (const double reach : {55, 44, 33}) {
        for (int step = 0; step <= 7; ++step) {
            for (const double side : {-1, 1}) {
                // The angle from straight below the head. The middle ring is shifted by 0.3 of a
                // step to stagger the locks. Its last one lies at 7.5 * pi / 7.6, or 3.10, just
                // under pi, so the two sides never cross at the top.
                const double fromBelow = (step + (reach == 44 ? 0.5 : 0.2)) * pi / 7.6;
                // Lets the locks hang instead of standing straight out. Near the top, at 2.98
                // radians, the droop is about 1.30, which leaves 1.68, so the lock lies roughly
                // sideways.
                const double droop = std::sin(fromBelow * 0.55) * 1.3;
                tuft(head + Point{side * std::sin(fromBelow), std::cos(fromBelow)} * reach,
                     -side * (fromBelow - droop), -side, 72 - reach * 0.55);
            }
        }
    }
}

void lionHead(Relief& r, const Stuff& hide) {
    // Runs carve once mirrored and once as written, so paired features are given for the right
    // side only. The scope ends with each pass, and shapes after the call are unmirrored again.
    const auto bothSides = [&](auto&& carve) {
        for (const double side : {-1, 1}) {
            const Scope mirrored = r.pigment.at({}, Point{side, 1});
            carve();
        }
    };
    bothSides([&] {
        r.mound(circle({31, -300}, 12), hide, 58, 7, 5);
        r.raise(circle({31, -299}, 6.5), -6, 4);
    });
    r.mound(symmetric(path("M0 -300 C22 -308 37 -292 37 -272 C37 -254 27 -246 22 -232 Q14 -220 0 -220")),
            hide, 58, 17, 22);
    r.mound(oval({0, -227}, 12, 10), hide, 68, 9, 8);
    r.raise(symmetric(path("M0 -290 L6 -288 L11 -254 L0 -252")), 7, 7);
    bothSides([&] {
        r.raise(leafShape({4, -279}, {32, -286}, 6), 5, 5);
        r.raise(leafShape({8, -272}, {27, -277}, 4.4), -4, 2);
        fill(r.pigment, leafShape({9, -272}, {26, -277}, 3.6), rgb(0x1c0e04));
        fill(r.pigment, circle({16, -275}, 1.2), white);
        r.mound(oval({10.5, -242}, 12.5, 11), hide, 72, 11, 10);
        for (const Point whisker : {Point{12, -242}, {17, -244}, {15, -238}})
            fill(r.pigment, circle(whisker, 0.9), black, 0.6);
    });
    r.mound(symmetric(path("M0 -258 L11 -258 Q10 -250 0 -245")), stuff::polished(tones::brass * grey(0.45)),
            82, 5, 4);
    r.groove({{0, -300}, {0, -284}}, 3, 2);
}

void carveLion(Relief& r, int number, Point foot, double scale) {
    // At scale 1, lion 1 is drawn at 170 / 340 = 0.5 of the model's size. The scope covers all the
    // calls below, which can therefore use model coordinates.
    const Scope placed = r.pigment.at(foot, scale * heightOf(number) / modelHeight);
    const Stuff hide = stuff::gold();
    r.slab(roundedBox({0, -13, 172, 26}, 4), stuff::enlarged(marble({0x0c1c18, 0x24483c, 0x5c8870}), 120), 30,
           5);
    r.slab(roundedBox({0, -24, 176, 6}, 2), hide, 33, 3);
    lionBody(r, hide);
    lionMane(r, stuff::polished({0x30180a, 0x6c4018, 0xa8742c, 0xd8ac58}));
    lionHead(r, hide);
    const Outline shield = symmetric(path("M0 -138 Q18 -130 37 -136 C40 -84 26 -58 0 -42"));
    r.slab(shield, hide, 52, 3);
    r.slab(scaled(shield, {0.86, 0.86}, {0, -94}), stuff::enamel(rgb(shieldColours.at(number - 1))), 51, 2);
    emboss(r, badges.at(number - 1), {{0, -96}, 52}, hide);
}

void shelfCase(Relief& r) {
    const Stuff oak = stuff::wood(tones::oak, true, 0.2), beam = stuff::wood(tones::oak, false, 0.2);
    r.slab(box(120, 130, 930, 600), stuff::wood(tones::oak * grey(0.55)), -10);
    for (int slot = 1; slot <= 4; ++slot) {
        const Outline niche = pointedArch(slotX(slot) - 84, slotX(slot) + 84, 280, -100, shelfTop);
        r.slab(niche, stuff::velvet(tones::crimson * grey(0.62)), -22);
        moulding(r, closed(niche), 9, oak);
        // 95 is half the pitch of 190, so the rosette sits midway to the next niche; the fourth
        // has no neighbour and gets none.
        if (slot < 4) rosette(r, {slotX(slot) + 95, 190}, 25, oak);
    }
    for (const double x : {112, 938}) {
        r.slab(box(x - 26, 110, x + 26, 620), oak, 22, 5);
        vineScroll(r, {x, 160}, {x, 580}, 34, oak);
    }
    r.slab(box(70, 84, 980, 146), beam, 30, 6);
    r.slab(box(56, 70, 994, 90), beam, 40, 7);
    emboss(r, Emblem::tower, {{525, 118}, 44}, stuff::brass());
    for (const double x : {340, 710}) flourish(r, {x, 118}, 210, stuff::brass());
    for (const double x : {190, 860}) {
        r.slab(moved(symmetric(path("M0 0 L30 0 C32 50 12 50 14 84 Q8 100 0 100")), {x, 630}), oak, 28, 12);
        rosette(r, {x, 664}, 17, oak);
    }
    // Drawn after the posts, which reach down to 620, so the board covers their ends.
    r.slab(box(60, shelfTop, 990, 638), beam, 42, 7);
    beading(r, {{76, 626}, {980, 626}}, 4, beam);
    for (int slot = 1; slot <= 4; ++slot)
        r.slab(roundedBox({slotX(slot), shelfTop + 6, 150, 13}, 4), stuff::brass(), 46, 4);
}

Canvas shelfAlcove() {
    Relief r = masonryBackdrop(tones::honeyStone * grey(0.8));
    shelfCase(r);
    Canvas c = r.lit();
    cornerWeb(c, {139, 147}, 80, 0);
    return Ambience{.source = {420, 200}}(c);
}

void paintShelf(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_tower_shelf.jpg";
    out.background(scene, shelfAlcove());
    std::vector<Shown> solved{{scene}};
    for (int lion = 1; lion <= 4; ++lion) {
        const std::string name = "images/puzzles/vavide_tower_shelf/lion_" + std::to_string(lion);
        const Canvas figure = lionFigure(lion);
        out.picture(name + ".png", withShadow(figure, 5));
        // Grown by 14 on each side to make room for the halo's reach of 14. The brightened figure
        // then goes over the halo.
        Canvas chosen(figure.area().grown(14));
        drawHalo(chosen, figure, 14, rgb(0xffd870));
        drawOnQuad(chosen, figure, box(figure.area()), 1, grey(1.3));
        out.picture(name + "_active.png", chosen);
        // This table is indexed by lion and holds slots, the reverse of lionInSlot in
        // lionShelfFace: lion 2 in slot 4 would be a 4 at index 1 here, but a 2 at index 3 there.
        const Point place{slotX(solutions::vavideTowerShelf.at(lion - 1)), lionCentreY.at(lion - 1)};
        solved.push_back({name + (lion == 1 ? "_active.png" : ".png"), place});
    }
    out.review("vavide_tower_shelf", {}, solved);
}

void paintSign(Output& out) {
    Canvas c = greeneryBackdrop();
    Relief post;
    const Stuff weathered = stuff::wood(tones::oldOak);
    post.slab(roughened(box(462, -20, 562, 790), 3, 80), weathered, 10, 22);
    post.slab(roughened({{300, 52}, {730, 40}, {792, 86}, {732, 134}, {302, 142}, {326, 98}}, 2, 30),
              stuff::wood(tones::oldOak * grey(1.25), false), 24, 5);
    const Outline name =
        textShape("VAVIDE", {545, 90}, {.font = "Noto Serif Bold", .size = 58, .letterSpacing = 8});
    post.raise(name, -4, 2);
    fill(post.pigment, name, rgb(0xe8d8a8), 0.8);
    emboss(post, Emblem::tower, {{372, 95}, 56}, stuff::brass());
    Canvas signpost = post.lit();
    drawRaised(signpost, trailSignFace(), 8);
    // Comes after the board is mounted, so the moss can grow over the board as well as the post.
    creepingMoss(signpost, 1.2);
    draw(c, signpost);
    ivySpray(c, {{540, 790}, {470, 700}, {530, 640}, {380, 618}}, 40);
    ivySpray(c, {{960, 790}, {900, 640}, {905, 480}, {895, 330}}, 42);
    dapple(c, box(wholeScene), 0, {120, 70}, 0.16);
    writeClue(out, "trail_1_sign", "trail_1_sign",
              Ambience{{380, 260}, {1.45, 1.36, 1.14}, {0.8, 0.84, 0.9}}(c));
}

const Place shelf{"vavide_tower_shelf", paintShelf}, sign{"trail_1_sign", paintSign};

}  // namespace

Canvas lionFigure(int number) {
    const double height = heightOf(number);
    // Centred on half the height with 8 to spare above and below, so a picture placed at
    // lionCentreY has its feet on the shelf. Lion 1 gets a width of 44 * 2 + 20 = 108; lion 4
    // would get 196 and is held at 188, just under the 190 between slots.
    Relief r({0, -height / 2, std::min(188.0, std::round(height * 0.26) * 2 + 20), height + 16});
    carveLion(r, number, {}, 1);
    return r.lit({.from = {-0.42, -0.46, 0.78}, .key = {1.02, 0.9, 0.7}});
}

Canvas lionShelfFace(const std::array<int, 4>& lionInSlot) {
    Relief r;
    shelfCase(r);
    Canvas c = r.lit();
    cornerWeb(c, {139, 147}, 80, 0);
    for (int slot = 1; slot <= 4; ++slot) {
        // 0 leaves the slot empty. Other values must be 1 to 4, or heightOf throws; a lion named
        // twice is drawn twice.
        if (const int lion = lionInSlot.at(slot - 1)) {
            const Scope standing = c.at({slotX(slot), shelfTop});
            draw(c, withShadow(lionFigure(lion), 5));
        }
    }
    return c;
}

Canvas trailSignFace() {
    const Area board{512, 385, 760, 424};
    Relief r({512, 385, 780, 440});
    const Stuff oak = stuff::wood(tones::oak * grey(1.1), false);
    r.slab(roughened(roundedBox(board, 26), 3, 50), oak, 14, 7);
    r.slab(roundedBox(board.grown(-30), 16), stuff::wood({0x0c1a1c, 0x1c3838, 0x34584c, 0x6c8468}, false), 4);
    for (const double y : {318, 452}) r.groove({{board.left(), y}, {board.right(), y + 3}}, 3, 5);
    vineScroll(r, board.at(0.07, 0.037), board.at(0.93, 0.037), 22, oak);
    cornerRivets(r, board.grown(-20), 8, stuff::iron());
    r.slab(box(176, 532, 848, 552), oak, 16, 5);
    for (int lion = 1; lion <= 4; ++lion) {
        // The lions stand 165 apart, from x = 264 to 759, with their feet on the ledge that starts
        // at 532. At 0.93 the widest plinth, that of lion 4, measures about 162.7, so neighbours
        // do not touch.
        carveLion(r, lion, {99 + 165 * solutions::vavideTowerShelf.at(lion - 1), 533}, 0.93);
    }
    crack(r, {134, 250}, 0, 70);
    return r.lit({.from = {-0.4, -0.42, 0.82}, .key = {1, 0.88, 0.68}});
}

}  // namespace art
