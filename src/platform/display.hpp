#pragma once

#include "platform/graphics.hpp"
#include "platform/handle.hpp"

namespace platform {

/// The display list: a tree of objects on a fixed canvas, and the routing of touches through it.
class Display {
public:
    Display(Graphics& graphics, Scope& scope, Size canvas);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Graphics& graphics() const { return graphics_; }
    /// The game's layers go in here, bottom to top.
    Handle root() const { return root_; }
    /// Above all of the game: alerts and the share sheet.
    Handle systemLayer() const { return systemLayer_; }
    /// Both of those, for the renderer.
    const Node& tree() const { return *tree_; }

    Area canvas() const { return canvas_; }
    /// The centred part of the canvas that the window shows.
    Area visible() const { return visible_; }
    void setVisibleSize(Size size);
    /// The rectangle around as much of an object as the window shows; without size if that is nothing.
    Area onScreenPart(const Node& node) const;

    void invalidate() { changed_ = true; }
    bool changed() const { return changed_; }
    /// Whether anything visible changed since the last call.
    bool takeChanged();

    void touch(Touch::Phase phase, Point at);
    /// Whether a finger or the button is down.
    bool touching() const { return touchStart_.has_value(); }
    void cancelTouch() { touch(Touch::Phase::cancelled, touchAt_); }
    void captureTouch(const Handle& object) { captor_ = object; }
    /// Offers the rest of the present touch to an object before all others, even before a captor.
    void watchTouch(const Handle& object) { watcher_ = object; }
    /// Captures the present touch, cancels it for whoever had captured it, and keeps it from being a tap.
    void takeOverTouch(const Handle& object, const Touch& touch);
    /// The objects with listeners under a point, in the order in which they are offered a touch.
    std::vector<Handle> receiversAt(Point at) const;

private:
    void begin(const Touch& touch);
    void follow(const Touch& touch);
    void tap(Point at);

    Graphics& graphics_;
    std::shared_ptr<Node> tree_;
    Handle root_;
    Handle systemLayer_;
    Area canvas_;
    Area visible_;
    bool changed_ = true;

    std::optional<Point> touchStart_;
    Point touchAt_;
    Handle captor_;
    Handle watcher_;
    std::vector<Handle> tapCandidates_;
};

}  // namespace platform
