/*
 * Turns a finished picture into the camera's viewfinder image or into a slide, working on a
 * resized copy so that the picture itself stays unchanged.
 */
#include "paint/photo.hpp"

#include "paint/brushes.hpp"
#include "paint/compose.hpp"

namespace art {

Canvas throughViewfinder(const Canvas& picture) {
    // It is on screen for a moment only, so one pixel to the unit is enough.
    Canvas c = resized(picture, wholeScene.width, wholeScene.height, 1);
    // The outer edge lies 100 units beyond the scene, so only the edge of the rounded hole shows.
    const Outline eyepiece = withHole(box(wholeScene.grown(100)), roundedBox(wholeScene.grown(-26), 90));
    wash(c, eyepiece, 60, black, 0.6);
    wash(c, eyepiece, 6, rgb(0x0a0808), 1);

    // The wider dark line goes down first and keeps the pale one legible on bright pictures.
    const auto etch = [&](const Outline& mark) {
        line(c, mark, 4.5, black, 0.3);
        line(c, mark, 2, rgb(0xfff4dc), 0.85);
    };
    // The signs in `corner` mirror one bracket into all four corners.
    for (const Point corner : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        etch(moved(scaled({{370, 210}, {430, 210}, {430, 150}}, corner), wholeScene.centre()));
    }
    // Each arc stops 0.3 radians short at both ends, which leaves four gaps of 0.6 in the ring.
    for (int quarter = 0; quarter < 4; ++quarter) {
        etch(arc(wholeScene.centre(), 34, 34, quarter * pi / 2 + 0.3, (quarter + 1) * pi / 2 - 0.3));
    }
    return c;
}

Canvas asSlide(const Canvas& picture) {
    Canvas c = resized(picture, 560, 420);
    glaze(c, box(c.area()), [](Point, Colour under) { return lightened(under, {0.07, 0.05, 0.03}); });
    shadow(c, withHole(box(c.area().grown(40)), box(c.area().grown(-2))), 16, 0.5, rgb(0x40280c));
    return c;
}

}  // namespace art
