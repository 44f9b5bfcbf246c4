// The shell of a room, laid out from where its walls and openings must fall on the canvas.
#pragma once

#include "solid/solid.hpp"

namespace art {

/// A doorway, window or niche. Its plane is measured from the middle of its sill.
struct Opening {
    enum Head { square, round, pointed, shallow };

    Plane plane;
    double width, height;
    Head head = round;

    double rise() const;
    double spring() const { return height - rise(); }
    /// Its shape, `margin` larger at the sides and head.
    Outline outline(double margin = 0) const;
    Outline onCanvas() const { return plane(outline()); }
};

/// The opening that fills an area of the canvas. A doorway reaches down to the floor whatever the area says.
Opening openingOn(const Plane& wall, Area onCanvas, Opening::Head head);
Opening doorwayOn(const Plane& wall, Area onCanvas, Opening::Head head);

struct Fabric {
    Material walls, floor, ceiling;
    double thickness = 0.4;
};

/// Walls are numbered from 0 at the left. The room closes behind the viewer, so the sun comes in only by
/// its openings; its floor runs on beyond the walls, under whatever they lead to.
class Room {
public:
    /// `corners` are where the walls meet the floor on the canvas, from left to right; the first and last
    /// should lie beyond its edges.
    Room(const Camera& camera, const Outline& corners, double height);

    const Plane& wall(int index) const { return walls_.at(index + 1).plane; }
    double lengthOf(int index) const { return walls_.at(index + 1).length; }
    int wallCount() const { return int(walls_.size()) - 3; }
    double height() const { return height_; }

    /// These cut the wall, so they come before `build`. Openings must not overlap.
    Opening doorway(int wall, Area onCanvas, Opening::Head head = Opening::round);
    Opening window(int wall, Area onCanvas, Opening::Head head = Opening::pointed);
    /// Shapes are in the world's x and z.
    void cutFloor(const Outline& plan) { floorHoles_.push_back(plan); }
    void cutCeiling(const Outline& plan) { ceilingHoles_.push_back(plan); }

    void build(Solid& s, const Fabric& fabric) const;
    /// A band round the walls that stops at openings: skirting, panelling, string course or cornice.
    void band(Solid& s, double bottom, double top, double depth, const Material& material) const;
    /// Beams across the ceiling, from side to side.
    void joists(Solid& s, double spacing, double size, const Material& material) const;

private:
    struct Wall {
        Plane plane;
        double length;
        std::vector<Outline> holes;
    };

    Opening cut(int wall, const Opening& opening);

    Outline plan_;
    std::vector<Wall> walls_;
    std::vector<Outline> floorHoles_, ceilingHoles_;
    double height_;
};

}  // namespace art
