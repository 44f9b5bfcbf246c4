// The castle as it is seen from out of doors: walls, towers, roofs and paving.
#pragma once

#include "kit/interior.hpp"
#include "kit/nature.hpp"

namespace art {

inline constexpr Ramp castleStone{0x5c4c3c, 0x98805c, 0xc4a878, 0xe4cc9c};
inline constexpr Ramp dressedStone{0x6c5c48, 0xac9874, 0xd4c098, 0xf0e0b8};
inline constexpr Air openAir{.haze = summerHaze, .hazePerMetre = 0.011, .nookSize = 0.6};

/// An empty scene in strong, low sunlight that comes from the given direction.
Canvas castleCanvas(const Camera& camera, Vec3 sun = {7, 5.2, -5.5});

/// Streaked by rain, and green towards its foot.
Material castleWalling(double stoneWidth = 0.62);
/// Worn cobbles, which give way to turf wherever `lawn` rises above 0.
Material courtyardPaving(const std::function<double(Point)>& lawn);

/// A free-standing wall of any shape, with openings cut through it.
void piercedWall(Solid& s, const Plane& plane, Outline shape, const std::vector<Opening>& openings,
                 double thickness, const Material& material);
/// A corbelled parapet along the top of a wall, whose face is to the right of the way it runs.
void battlements(Solid& s, Vec3 from, Vec3 to);
void curtainWall(Solid& s, Vec3 from, Vec3 to, double height);
/// Stands on the origin, by the middle of its front.
void squareTower(Solid& s, Vec3 size);

enum class TowerTop { cone, crenels };
void roundTower(Solid& s, Vec3 foot, double radius, double height, TowerTop top);
void conicalRoof(Solid& s, Vec3 eaves, double radius, double height);
/// Centred on the origin at the level of its eaves, with its ridge along x.
void pitchedRoof(Solid& s, Vec3 size, const Material& gables);
/// A dark window in a stone frame, set against a wall by the middle of its sill.
void lancet(Solid& s, Vec3 sill, double width, double height);
void pennant(Solid& s, Vec3 foot, double height);
/// Stands on the points of its spikes, centred on the origin.
void portcullis(Solid& s, double width, double height);

/// The valley from a height: sky, mountains, fields, and woods right down to the canvas's foot.
void valleyFromAbove(Canvas& c, double horizon, int seed);

}  // namespace art
