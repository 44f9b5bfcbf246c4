#pragma once

#include <optional>

#include "platform/clock.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/raster.hpp"

namespace platform::render {

/// Turns a tree of display objects into a draw list.
///
/// Each object keeps a raster made for the very pixels that it lies on, so drawing it is a plain copy.
/// Groups stand on whole pixels, so moving one keeps all its rasters good. An object that is scaled or
/// moved by itself is warped from the raster that it has, and gets a new one when it comes to rest.
class Flattener {
    struct Leaf {
        const Node* node;
        Transform toFrame;
        Rect clip;
        double alpha;
    };

public:
    /// Lists that one frame's flattener leaves to the next, emptied, so that a frame much like the last is
    /// flattened without growing them anew.
    class Room {
        friend class Flattener;
        DrawList draws_;
        std::vector<Leaf> leaves_;

    public:
        /// A draw list that is done with, to be emptied and used again.
        void giveBack(DrawList&& draws) {
            draws_ = std::move(draws);
            draws_.clear();
        }
    };

    /// With `exact`, everything is taken to be at rest. `now` is the time of the frame, on any steady clock.
    /// Its lists take the room that `room` has, if given, which must outlive it.
    Flattener(const Typesetter& typesetter, const Rect& screen, bool exact, Millis now = {},
              Room* room = nullptr);

    /// `outer` leads from the parent's space to the frame's pixels.
    void add(const Node& node, const Transform& outer);

    DrawList draws;
    /// Something was drawn in passing, and wants another frame at this time, if it rests until then.
    std::optional<Millis> settleAt;
    /// A large picture or text was drawn for the first time, which takes long.
    bool loaded = false;

private:
    void collect(const Node& node, const Transform& outer, const Rect& clip, double outerAlpha);
    void decodeAhead() const;
    void addLeaf(const Leaf& leaf);
    const Raster& rasterOf(const Node& node, const Transform& toFrame);

    const Typesetter& typesetter_;
    Rect screen_;
    bool exact_;
    Millis now_;
    std::vector<Leaf> ownLeaves_;
    std::vector<Leaf>& leaves_;
};

}  // namespace platform::render
