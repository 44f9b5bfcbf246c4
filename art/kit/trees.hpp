// Trees, bushes and climbers. Pass `hazed` tones for those that stand far off.
#pragma once

#include "paint/canvas.hpp"

namespace art {

namespace tones {
inline constexpr Ramp bark{0x17120f, 0x392a1e, 0x6c5436, 0xb59660};
inline constexpr Ramp birchLeaf{0x1c3424, 0x3e6430, 0x7c9c3a, 0xbccb52, 0xf4ec94};
inline constexpr Ramp copperLeaf{0x1e1218, 0x48241e, 0x84462a, 0xc47c38, 0xf0c068};
inline constexpr Ramp needles{0x08161a, 0x12302e, 0x26503c, 0x54803f, 0xa8b858};
inline constexpr Ramp forestLeaf{0x051216, 0x0c262a, 0x17443e, 0x2f6c50, 0x74a468, 0xc8dc90};
}  // namespace tones

/// A mass of leaf clumps; each leaf is about `leafSize` long.
void foliage(Canvas& c, Point centre, double radiusX, double radiusY, double leafSize,
             const Ramp& leaves = tones::leaf, double density = 1);
/// A trunk, root or heavy branch in furrowed bark. It swells by `flare` at its start; `moss` runs to 1.
void bough(Canvas& c, const Outline& knots, double startWidth, double endWidth,
           const Ramp& bark = tones::bark, double flare = 0, double moss = 0.3);
/// A bough that grows without a seam out of the trunk on which its first knot lies: a root or a limb.
void offshoot(Canvas& c, const Outline& knots, double startWidth, double endWidth,
              const Ramp& bark = tones::bark, double moss = 0.5);
/// A slender branch with side twigs, each ending in a spray of leaves.
void leafyBranch(Canvas& c, const Outline& knots, double width, double leafSize,
                 const Ramp& leaves = tones::leaf);

void oakTree(Canvas& c, Point foot, double height, const Ramp& leaves = tones::leaf,
             const Ramp& bark = tones::bark);
void birchTree(Canvas& c, Point foot, double height, double lean = 0);
/// A column of leaves: a poplar, or in dark tones a yew or cypress.
void poplarTree(Canvas& c, Point foot, double height, const Ramp& leaves = tones::leaf);
void pineTree(Canvas& c, Point foot, double height, const Ramp& needles = tones::needles);
/// Curtains of leaves that hang up to `drop` from all over an area: a willow's crown, or creepers.
void hangingLeaves(Canvas& c, Area from, double drop, double leafSize, const Ramp& leaves = tones::birchLeaf);

/// With its shadow on the ground.
void bush(Canvas& c, Point foot, double width, double height, const Ramp& leaves = tones::leaf);
/// An untrimmed hedge along a line on the ground, `height` metres tall.
void hedgerow(Canvas& c, const Outline& feet, double height, const Ramp& leaves = tones::leaf);
/// Clings along a line, thinning from `spread` wide at its start.
void ivy(Canvas& c, const Outline& knots, double spread, double leafSize, const Ramp& leaves = tones::leaf);

}  // namespace art
