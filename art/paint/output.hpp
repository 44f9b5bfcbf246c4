#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "paint/canvas.hpp"

namespace art {

/// A written picture, placed as the game places it.
struct Shown {
    std::string path;
    std::optional<Point> centre = {};  ///< By default where it was cut from, or else the scene's centre.
    double turn = 0;
    double scale = 1;
};

/// Writes pictures and records their sizes. Paths are as the game names them ("images/scenes/..."), and
/// their extension chooses the format.
class Output {
public:
    Output(std::string assetFolder, std::string reviewFolder);

    // These finish the painting with its grade.

    /// The whole painting. A PNG keeps whatever was left transparent, such as the sky.
    void background(const std::string& path, const Canvas& painting);
    /// An area of a painting in another state, to lie over the state `under`. Its rim fades into `under`, so
    /// there is no seam, and a warning tells if that cuts off a visible change. A PNG holds only the change.
    void patch(const std::string& path, const Canvas& state, const Canvas& under, Area area);
    /// Paints `change` on a copy of `under`, writes the patch, and returns that copy to paint further states
    /// on.
    Canvas patch(const std::string& path, const Canvas& under, Area area,
                 const std::function<void(Canvas&)>& change);
    /// An area just as it is: a cover, a tile, or a moving piece from a `layer()`. `keep` trims a PNG to a
    /// shape.
    void cutOut(const std::string& path, const Canvas& painting, Area area, const Outline& keep = {});
    /// The viewfinder picture and slide of a camera photo. `framed` should be 4 by 3.
    void photo(const std::string& name, const Canvas& painting, Area framed = wholeScene);

    // These write the pixels as they are; pass `finished(canvas)` for the painted look.

    /// A whole canvas: a moving piece, a button, a glow.
    void picture(const std::string& path, const Canvas& canvas);
    /// Frames of one size, left to right and then down.
    void sheet(const std::string& path, const std::vector<Canvas>& frames, int columns);
    /// A square canvas, brought to a thumbnail's size.
    void thumbnail(const std::string& path, const Canvas& canvas);

    /// A picture that has been written, at its size in units, with (0, 0) at its top left.
    Canvas load(const std::string& path) const;
    /// The written pictures laid over one another on a scene's canvas.
    Canvas compose(const std::vector<Shown>& pictures, double density = 2) const;

    /// Writes NAME.jpg in the review folder: the pictures, with touch areas and the wide-screen band
    /// outlined.
    void review(const std::string& name, const std::vector<Area>& touchAreas,
                const std::vector<Shown>& pictures) const;
    /// The same, of the latest background and every patch and cut-out since, whose edges are marked too.
    void review(const std::string& name, const std::vector<Area>& touchAreas = {}) const;

private:
    struct Placed {
        std::string path;
        Area area;
    };

    void write(const std::string& path, const Canvas& canvas, int jpegQuality) const;
    void writePlaced(const std::string& path, const Canvas& canvas);
    Point centreOf(const std::string& path) const;
    std::string sizeIndex() const { return assetFolder_ + "/images/sizes.txt"; }

    std::string assetFolder_, reviewFolder_;
    std::vector<Placed> placed_;
    size_t latestBackground_ = 0;
};

}  // namespace art
