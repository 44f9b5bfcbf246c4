// The brass and enamel that the whole interface is made of. Models fill 100 units about (0, 0).
#pragma once

#include "kit/model/figurine.hpp"
#include "paint/paint.hpp"

namespace art::model {

using Modeller = std::function<void(const Figurine&)>;

inline constexpr Finish tealEnamel = finish::glazed(0x174850), crimsonEnamel = finish::glazed(0x801824);

/// A model on a transparent canvas, over a soft shadow that sets it off from any scene.
Canvas cutOutModel(Point size, double scale, const Modeller& modeller, double density = 2);
/// The same, with the model's 100 units nearly filling the width.
void writeModel(Output& out, const std::string& path, Point size, const Modeller& modeller);

void roundel(const Figurine& figure, const Finish& enamel);
/// A round button with a sign on it.
void writeButton(Output& out, const std::string& path, double size, const Finish& enamel,
                 const Modeller& sign);
/// The plainest sign: a shape in gold.
Modeller gilded(const Shape& shape);
/// Gold letters with a dark rim.
void giltLetters(const Figurine& figure, const std::string& words, Point at, const Lettering& lettering);
void stitches(const Figurine& figure, const Shape& seam, double pitch);
/// A ring of soft rays about the canvas's centre.
void rays(Canvas& c, int count, Colour colour, double alpha);

void satchel(const Figurine& figure, bool open);
void cameraFront(const Figurine& figure);
void postcard(const Figurine& figure);
void compassRose(const Figurine& figure);

}  // namespace art::model
