// What the close-ups of puzzles and clues have in common: their settings, their light and their output.
//
// Each puzzle's header offers "faces": the thing alone, evenly lit, on a transparent canvas in the
// coordinates of its close-up. A room shows one with `drawOnPlane` or `drawOnQuad`.
#pragma once

#include "kit/emblems.hpp"
#include "kit/ornament.hpp"
#include "kit/paper.hpp"
#include "kit/path.hpp"
#include "tables/solutions.hpp"

namespace art {

namespace solutions = dv::solutions;

namespace tones {
inline constexpr Ramp templeStone{0x585848, 0x909078, 0xbcb89c, 0xdcd8bc};
}

/// A whole scene of one substance, at level 0.
Relief backdrop(const Stuff& stuff);
Relief masonryBackdrop(const Ramp& stone, double moss = -1);
/// Rock that breaks along its beds.
Relief rockBackdrop(const Ramp& stone);
/// Sunlit leaves, out of focus.
Canvas greeneryBackdrop();
/// The cloth on which the player lays a clue from the satchel to study it.
Canvas studyingCloth(const Ramp& cloth);

/// Draws a piece with the shadow that it casts from `lift` units above the picture.
void drawRaised(Canvas& c, const Canvas& piece, double lift);
/// The piece with a shadow all round it, which suits it wherever it moves or turns.
Canvas withShadow(const Canvas& piece, double soft);
/// A glow around whatever the piece holds.
void drawHalo(Canvas& c, const Canvas& piece, double radius, Colour colour);

/// Light that is strongest at `source` and fails across the scene. Also steadies the hand for fine work.
struct Ambience {
    Point source{250, 130};
    Colour near{1.3, 1.22, 1.05};
    Colour far{0.62, 0.68, 0.82};

    void light(Canvas& c) const;
    Canvas operator()(Canvas c) const { return light(c), c; }
};

/// Creeps in from the edges of the scene; `amount` is about 0 to 1.
void creepingMoss(Canvas& c, double amount);
void ivySpray(Canvas& c, const Outline& knots, int leaves);
/// Fills the quarter turn that starts at `fromAngle`.
void cornerWeb(Canvas& c, Point corner, double radius, double fromAngle);
/// The frame of light around a chosen tile of 100 units.
Canvas chosenTileGlow();

/// A whole-scene clue: its background and its photo.
void writeClue(Output& out, const std::string& scene, const std::string& photo, const Canvas& c,
               Area framed = {512, 384, 880, 660});

/// Leaves the faintest trace of the marks, of which `writeRubbing` brings out the rest.
void wornCarving(Relief& r, const Canvas& marks);
/// Writes the patches `prefix`1.jpg to 3.jpg, each rubbed further across or down, and returns the last state.
Canvas writeRubbing(Output& out, const std::string& prefix, const Canvas& bare, const Canvas& marks,
                    Area patch, bool downwards);

}  // namespace art
