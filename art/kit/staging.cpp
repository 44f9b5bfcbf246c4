/*
 * Converts areas of the canvas into places on wall planes and sets pictures there, and repaints
 * part of a finished scene. Depth on a plane runs into the wall, so negative values stand out from
 * it.
 */
#include "kit/staging.hpp"

#include "paint/compose.hpp"

namespace art {

Scope onWall(Solid& s, const Plane& wall, Point onCanvas) {
    return s.on(wall, wall.local(onCanvas));
}

Area areaOn(const Plane& wall, Area onCanvas) {
    const Opening extent = openingOn(wall, onCanvas, Opening::square);
    const Point sill = wall.local(extent.plane(0, 0));
    // An Area is held by its centre, so half the height is added to the sill.
    return {sill.x, sill.y + extent.height / 2, extent.width, extent.height};
}

Material showing(const Canvas& picture, Area area, double widthOnCanvas, const Material& ground) {
    const double height = widthOnCanvas * picture.area().height / picture.area().width;
    // Shining a little keeps it readable in a dim room.
    return glowing(pictured(resized(picture, widthOnCanvas, height), area, ground), 0.3);
}

void plaque(Solid& s, const Plane& wall, Area onCanvas, double depth, const Canvas& picture,
            const Material& slab) {
    const Plane front = wall.out(depth);
    // Measured on the raised front and not on the wall, so that the picture still fills the
    // requested area once it stands proud.
    const Area area = areaOn(front, onCanvas);
    const Scope placed = s.on(front);
    s.slab(box(area), 0, depth, slab);
    // A hair in front of the slab, so that the two faces don't coincide.
    s.sheet(box(area), -0.001, showing(picture, area, onCanvas.width, slab));
}

void outlook(Solid& s, const Opening& opening, double depth, const Canvas& painting) {
    const Plane plane = opening.plane.out(-depth);
    const Scope placed = s.on(plane);
    const Scope clear = s.as(Facet::translucent);
    // The sheet is widened with depth to fill slanting views past the jambs: 0.4 back adds 0.6 to
    // each side.
    s.sheet(opening.outline(depth * 1.5), 0,
            [plane, seen = std::make_shared<const Canvas>(painting)](Point p) {
                // Each point reads the painting at the place on the canvas where it is seen, so
                // perspective doesn't distort it.
                return Texel{seen->sample(plane(p)).colour, 0, 0, 1};
            });
}

Canvas repaint(Output& out, const std::string& path, const Canvas& under, Area area,
               const std::function<void(Canvas&)>& paintScene) {
    return out.patch(path, under, area, [&](Canvas& state) {
        // The clip is drawn in by the width of its own soft edge, so the fade ends inside the
        // area: 6 for an area of 400 by 200.
        const double fade = std::min(area.width, area.height) * 0.03;
        const Scope within = state.clipped(box(area.grown(-fade)), fade);
        paintScene(state);
    });
}

}  // namespace art
