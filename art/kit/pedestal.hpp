// The five pedestals of the crystal balls. Each bears its ball's colour and an emblem of its own.
#pragma once

#include "items/items.hpp"
#include "kit/emblems.hpp"
#include "paint/output.hpp"
#include "solid/solid.hpp"

namespace art {

Colour colourOfBall(Item ball);
Emblem emblemOfBall(Item ball);

/// A pedestal placed by the canvas points of its foot and of its ball's centre.
class Pedestal {
public:
    Pedestal(const Camera& camera, Item ball, Point foot, Point ballCentre);

    void build(Solid& s, const Ramp& stone) const;
    /// The shining ball, over the rendered pedestal. Its light reaches `glowRadius` units.
    void paintBall(Canvas& c, double glowRadius) const;
    /// Writes the close-up of a castle pedestal and its ball. `room` paints the scene that leads to it, which
    /// is seen `zoom` times nearer.
    void writeCloseUp(Output& out, const std::string& roomName, Canvas blank, const std::function<void(Canvas&)>& room,
                      double zoom = 2.5) const;

private:
    Camera camera_;
    Item ball_;
    Point ballCentre_;
    Vec3 foot_;
    double scale_;
};

}  // namespace art
