// The world behind the mirror: violet and turquoise, with floating stone, crystal and pale foliage.
#pragma once

#include "kit/emblems.hpp"
#include "kit/nature.hpp"
#include "kit/relief.hpp"

namespace art::maze {

inline constexpr Colour turquoise = rgb(0x50f0e0), lilacAir = rgb(0x9c8cdc);
inline constexpr Ramp amethystRock{0x1c1034, 0x40286c, 0x6c50a0, 0xa88cd0};
inline constexpr Ramp moonstone{0x504868, 0x8880a4, 0xb8b4cc, 0xe8e4f4};
inline constexpr Ramp paleLeaf{0x38286c, 0x7058b0, 0xb898dc, 0xf0d0ec, 0xfff4f8};
inline constexpr Ramp frostLeaf{0x142458, 0x20608c, 0x48b0b8, 0xa4ecdc, 0xf0fff4};
inline constexpr Ramp seaGrass{0x0c1840, 0x14406c, 0x207c90, 0x50bcb4, 0xb0f0d8};
inline constexpr Ramp paleBark{0x281c48, 0x605488, 0xa8a0c8, 0xf0ecf8};
inline constexpr Ramp tealCrystal{0x0c3858, 0x28a8b0, 0x98f0e4, 0xffffff};
inline constexpr Ramp violetCrystal{0x301860, 0x8850d0, 0xd8b0f8, 0xffffff};
inline constexpr Lighting moonlight{
    .key = {0.92, 1, 1.08}, .ambient = {0.36, 0.3, 0.52}, .dirt = rgb(0x1c1040)};

/// An empty scene in that world's light.
Canvas twilightCanvas(double horizon, double eye);

/// Runs through the ramp from the top down to `horizon`, with veils of light and stars.
void starrySky(Canvas& c, double horizon, const Ramp& tones);
void ringedMoon(Canvas& c, Point centre, double radius);
/// Banks of cloud seen from above, from `horizon` down to `nearY`.
void cloudSea(Canvas& c, double horizon, double nearY, const Ramp& tones);
/// `top` is the middle of its turf; `haze` runs from 0 to 1.
void floatingIsland(Canvas& c, Point top, double width, double haze, bool waterfall = false);
/// The valley's castle on its rock, upside down: `root` is the middle of the turf that it hangs from.
void hangingCastle(Canvas& c, Point root, double height, double haze);
/// A pointed arch on the canvas as an open line, from its left foot over to its right.
Outline lancet(double centreX, double halfWidth, double base, double spring, double rise);
void seaTurf(Canvas& c, const Outline& shape);
void driftingStone(Canvas& c, Point centre, double size);
void crystals(Canvas& c, Point root, double size, const Ramp& tones, double lean = 0);
/// Its crown weeps, and is hung with lights. `lean` is a share of its height.
void paleTree(Canvas& c, Point foot, double height, double lean, const Ramp& leaves);
/// Stalks that nod under shining buds.
void lampFlowers(Canvas& c, Point foot, double height, Colour light);
void glint(Canvas& c, Point at, double size, Colour colour = white);

}  // namespace art::maze
