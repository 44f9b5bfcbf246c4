// The clutter of a lived-in place. Positions are in the solid's present coordinates.
#pragma once

#include "solid/solid.hpp"

namespace art {

inline constexpr Ramp terracotta{0x3a1c10, 0x7c4022, 0xb06c3c, 0xd8a068};
inline constexpr Ramp copper{0x2c1008, 0x7c3818, 0xc46c34, 0xf4b078};
inline constexpr Ramp pewter{0x24262c, 0x585c64, 0x94989c, 0xd4d4d0};
inline constexpr Ramp sacking{0x342818, 0x6c5838, 0xa48c5c, 0xd0bc88};

void barrel(Solid& s, Vec3 foot, double height, const Ramp& wood = tones::oak);
void bucket(Solid& s, Vec3 foot, double height = 0.32);
void crate(Solid& s, Vec3 foot, double size, double turn = 0, const Ramp& wood = tones::oak);
void sack(Solid& s, Vec3 foot, double height);
/// A split log, with pale ends.
void firelog(Solid& s, Vec3 from, Vec3 to, double radius);

void jug(Solid& s, Vec3 foot, double height, const Material& material);
void pot(Solid& s, Vec3 foot, double height, const Material& material);
void bowl(Solid& s, Vec3 foot, double radius, const Material& material);
void plate(Solid& s, Vec3 foot, double radius, const Material& material);
void goblet(Solid& s, Vec3 foot, double height, const Material& material);
/// One of several shapes of flask, by chance, part full of a faintly shining liquid.
void bottle(Solid& s, Vec3 foot, double height, Colour liquid);

/// Rows run to the right from `start`, which for books is at the foot of their spines.
void bottleRow(Solid& s, Vec3 start, double width, double height);
void bookRow(Solid& s, Vec3 start, double width, double height);
void bookPile(Solid& s, Vec3 foot, int count);
void scroll(Solid& s, Vec3 from, Vec3 to);

void chain(Solid& s, Vec3 from, Vec3 to, double sag = 0, double link = 0.075);
/// A ring bolt in the wall, with a chain and a cuff hanging from it.
void shackle(Solid& s, Vec3 bolt, double drop);
/// A bunch of herbs hung up to dry.
void driedHerbs(Solid& s, Vec3 hook, double drop, const Ramp& leaves);
void strawHeap(Solid& s, Vec3 centre, double radius, double height);
void rubble(Solid& s, Vec3 centre, double radius, int count, const Ramp& stone);

/// Painted straight on the canvas, spreading from a corner between two angles.
void cobweb(Canvas& c, Point hub, double fromAngle, double toAngle, double radius);
/// Specks of dust drifting in a light.
void motes(Canvas& c, Area area, int count, Colour colour);

}  // namespace art
