#pragma once

// Small movements that many scenes make.

#include "scenes/stage/stage.hpp"

namespace dv {

/// Fades a picture in and straight out again, taking `time` each way: a button being pressed.
Script blink(Handle picture, Millis time);

/// Something locked is being tried; `jolted` shows it out of place.
void rattle(const Stage& stage, const Handle& jolted);

/// Turns without end, by `degrees` every `time`, at the pace of turning scenery, whose frames no one waits for.
Script spin(Handle object, double degrees, Millis time);

/// Turns clockwise by a right angle, and comes to rest below 360 degrees.
Script turnQuarter(Handle piece);

/// A crank in its socket, as three pictures that lie on one another.
struct Crank {
    Handle up;
    Handle turning;
    Handle down;
};

/// Winds the crank down, which sets the scene shaking and rumbling.
Script turnCrank(Stage& stage, Crank crank);

}  // namespace dv
