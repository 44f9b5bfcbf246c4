// The little buildings, plants and furnishings of the map. Each stands on (0, 0), in map units.
#pragma once

#include "kit/model/figurine.hpp"
#include "tables/map_key.hpp"

namespace art::model::miniature {

// Derives a whole ramp of tones from one body colour, so a new wall needs a single hex value. The
// contrast goes straight into the finish: marbleWall passes 0.18 where the other walls keep 0.3.
constexpr Finish coursed(uint32_t body, double contrast = 0.3) {
    return {Ramp::around(rgb(body)), Grain::coursed, 0, contrast};
}
// Takes a full ramp instead of one colour, which lets forestLeaves and paleLeaves shift hue
// between shade and light.
constexpr Finish leafy(Ramp tones) {
    return {tones, Grain::leafy, 0, 0.36};
}

// These constants must stand above the prototypes, whose default arguments name them. Being
// inline, each is one shared object across the sources that include this header.
inline constexpr Finish honeyWall = coursed(0xc8ac7c), greyWall = coursed(0x94968c),
                        dankWall = coursed(0x5c6864), roseWall = coursed(0xb88878),
                        duskWall = coursed(0x7870a0), marbleWall = coursed(0xd8d4c0, 0.18),
                        redTiles = coursed(0xb44830), slates = coursed(0x506488),
                        plaster = finish::matte(0xe4d0a4), flagstones = finish::matte(0xa09074, 0.4),
                        earth = finish::matte(0x7c5c3c, 0.5), crag = finish::matte(0x9c8c78, 0.5),
                        darkCrag = finish::matte(0x5c5460, 0.5), violetCrag = finish::matte(0x7858a8, 0.4),
                        turf = finish::matte(0x84a440, 0.35), thatch{tones::straw, Grain::wood, 0, 0.5},
                        oakLeaves = leafy(tones::leaf),
                        forestLeaves = leafy({0x06181c, 0x143c3c, 0x286454, 0x549468, 0xa0c888}),
                        paleLeaves = leafy({0x504088, 0x9080c8, 0xc8c0ec, 0xe8f0fc, 0xffffff});

/// An upright rectangle, and an arch, standing on (0, 0).
Shape upright(double width, double height);
Shape archway(double width, double height);

// Outdoors.
void groundShadow(const Figurine& at, double halfWidth);
void tree(const Figurine& at, const Finish& leaves = oakLeaves);
void pine(const Figurine& at);
void bush(const Figurine& at, const Finish& leaves = oakLeaves);
void flowers(const Figurine& at, Ink colour);
void boulder(const Figurine& at, const Finish& stone = crag);
// At full size it spans 260 units, more than the width allowed for the picture of one place, so
// scale it down there.
void mountain(const Figurine& at);
void crystals(const Figurine& at, const Finish& glass);
// Runs to the right from x = 0 with posts 16 units apart, so it is not centred: 4 posts stand at
// 0, 16, 32 and 48.
void fence(const Figurine& at, int posts);
void battlement(const Figurine& at, double width, double height, const Finish& wall = honeyWall);
// The height is that of the body alone. The roof rises another 2.1 radii, so radius 22 and height
// 84 reach about 130 units.
void turret(const Figurine& at, double radius, double height, const Finish& roof = redTiles);
// The height is that of the walls. The roof adds 0.85 of it, so walls of 44 give about 81 in all.
void house(const Figurine& at, double width, double height, const Finish& wall, const Finish& roof);
void windmill(const Figurine& at);

// Indoors. A room is centred on (0, 0); its back wall meets its floor at y = 24.
enum class Roof { battlements, tiles, straw, rock, bark };
void room(const Figurine& at, const Finish& wall, const Finish& floor, Roof roof = Roof::battlements);
void doorway(const Figurine& at);
void door(const Figurine& at);
void grating(const Figurine& at);
void window(const Figurine& at, const Finish& glass = finish::ice);
void banner(const Figurine& at);
void sconce(const Figurine& at);
void fireplace(const Figurine& at);
void ladder(const Figurine& at, double height);
void steps(const Figurine& at, int count, const Finish& stone = flagstones);
void column(const Figurine& at, double height);
void pedestal(const Figurine& at, const Finish& glass);
void rug(const Figurine& at, const Finish& cloth = finish::crimson);
void table(const Figurine& at, double width, const Finish& top = finish::oak);
void bed(const Figurine& at, const Finish& quilt);
void bookcase(const Figurine& at);
void barrel(const Figurine& at);
void chest(const Figurine& at);
void hay(const Figurine& at);
void wheel(const Figurine& at, const Finish& finish);

/// The picture of one place, centred on (0, 0), within 250 by 210 units. Each draws only its own places.
void countryVignette(const Figurine& at, dv::MapKey place);
// The sheet calls this after countryVignette for each place, so a place handled by both would have
// the castle drawing on top.
void castleVignette(const Figurine& at, dv::MapKey place);

}  // namespace art::model::miniature
