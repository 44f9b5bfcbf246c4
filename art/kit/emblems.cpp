/*
 * Shows one figure in four manners: raised from or sunk into a Relief, painted flat, or drawn in
 * outline. Each manner takes the masses first, then the lines, then the spots, so that details
 * land on top. All work in figure units, which placed maps onto the target for as long as its
 * Scope is held.
 */
#include "kit/emblems.hpp"

namespace art {
namespace {

Scope placed(Canvas& c, Setting setting) {
    return c.at(setting.centre, setting.size / 100, setting.turn);
}

}  // namespace

void emboss(Relief& r, Emblem emblem, Setting setting, const Stuff& stuff) {
    const Scope scope = placed(r.pigment, setting);
    const Figure figure = figureOf(emblem);
    for (const Outline& mass : figure.masses) r.mount(mass, stuff, 6.5, 6);
    for (const Outline& detail : figure.lines) r.groove(detail, 2.8, 2.6);
    for (const Outline& spot : figure.spots) {
        r.raise(spot, -4, 1.5);
        fill(r.pigment, spot, black, 0.55);
    }
}

void engrave(Relief& r, Emblem emblem, Setting setting, double depth) {
    const Scope scope = placed(r.pigment, setting);
    const Figure figure = figureOf(emblem);
    // The cut deepens in figure units as the emblem shrinks: depth 3 at size 50 gives 6, at size
    // 200 gives 1.5. Signs run opposite to emboss: masses sink, while lines and spots rise.
    const double cut = depth * 100 / setting.size;
    for (const Outline& mass : figure.masses) {
        r.raise(mass, -cut, 3);
        shadow(r.pigment, mass, 0, 0.3, rgb(0x201810));
    }
    for (const Outline& detail : figure.lines) r.groove(detail, 2.8, -cut * 0.7);
    for (const Outline& spot : figure.spots) r.raise(spot, cut, 1.5);
}

void stamp(Canvas& c, Emblem emblem, Setting setting, Colour body, Colour detail) {
    const Scope scope = placed(c, setting);
    const Figure figure = figureOf(emblem);
    for (const Outline& mass : figure.masses) {
        // Stroked before it is filled, so an opaque body hides the inner half of the edge and any
        // earlier mass beneath it.
        line(c, closed(mass), 3.6, detail);
        fill(c, mass, body);
    }
    for (const Outline& mark : figure.lines) line(c, mark, 2.4, detail);
    for (const Outline& spot : figure.spots) fill(c, spot, detail);
}

void sketch(Canvas& c, Emblem emblem, Setting setting, double penWidth, Colour colour) {
    // Drawn on a sheet of its own, so that each mass can rub out the lines behind it.
    Canvas sheet = Canvas::centred(120, 120, c.toPixels().scale() * setting.size / 100);
    const Figure figure = figureOf(emblem);
    // Undoes the scaling that placed applies later: a pen of 2 at size 50 is drawn 4 wide here and
    // lands 2 wide.
    const double width = penWidth * 100 / setting.size;
    for (const Outline& mass : figure.masses) {
        erase(sheet, mass);
        line(sheet, closed(mass), width, colour);
    }
    for (const Outline& mark : figure.lines) line(sheet, mark, width * 0.7, colour);
    for (const Outline& spot : figure.spots) fill(sheet, spot, colour);
    // Opened only now, because the sheet's resolution was read from c beforehand and already
    // includes size / 100.
    const Scope scope = placed(c, setting);
    draw(c, sheet);
}

}  // namespace art
