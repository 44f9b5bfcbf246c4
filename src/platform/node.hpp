#pragma once

// The display list's insides, for the back ends and for tests. The game uses `Handle`.

#include <string>
#include <variant>

#include "platform/events.hpp"
#include "platform/signal.hpp"
#include "platform/style.hpp"

namespace platform {

class Bitmap;
class Display;

struct GroupContent {
    std::optional<Area> clip;  ///< in the group's own space; limits drawing and touches
};

struct ImageContent {
    std::string path;                ///< relative to the assets folder, or absolute; empty for a capture
    std::shared_ptr<Bitmap> bitmap;  ///< the capture, or the back end's hold on the loaded file
    std::optional<Area> frame;       ///< the part of a sprite sheet shown, in the sheet's units
    std::string maskPath;            ///< centred on the image; white shows, black and beyond it hide
    std::shared_ptr<Bitmap> mask;
    double maskY = 0;
};

struct ShapeContent {
    double cornerRadius = 0;      ///< half the side makes a circle
    std::vector<Point> vertices;  ///< a polygon, around the centre of its box; empty for a rectangle
};

struct TextContent {
    std::string text;
    TextStyle style;  ///< its fill is only the first one: draw with the node's
};

struct Node : std::enable_shared_from_this<Node> {
    Display* display = nullptr;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;  ///< bottom to top
    std::weak_ptr<Scope> scope;                   ///< owns its tweens and listeners

    // Read of every object in every frame, hidden or not, so they lie together, before the content.
    Point position;
    double xScale = 1, yScale = 1, rotation = 0, alpha = 1;
    Size size;
    Point anchor{0.5, 0.5};

    std::variant<GroupContent, ImageContent, ShapeContent, TextContent> content;
    Fill fill;  ///< of a shape or text; an image is tinted by it
    Stroke stroke;

    bool hitTestable = false;
    bool enabled = true;
    Signal<Touch> touched;
    Signal<Point> tapped;
    std::vector<Task> tweens;

    /// Whatever the renderer derives from the content. Dropped when content, size or colours change.
    mutable std::shared_ptr<void> renderCache;

    bool isGroup() const { return std::holds_alternative<GroupContent>(content); }
    /// What a node other than a group covers, in its own space.
    Area box() const { return {Point{(0.5 - anchor.x) * size.width, (0.5 - anchor.y) * size.height}, size}; }
    Transform toParent() const { return Transform::placing(position, rotation, xScale, yScale); }
    Transform toCanvas() const;
    /// The upright rectangle around the node and all in it, under `transform` from its own space.
    std::optional<Area> bounds(const Transform& transform) const;
    /// Whether a point of its own space lies on a node other than a group.
    bool covers(Point local) const;
    /// Neither it nor a group around it is fully transparent.
    bool shown() const;
};

}  // namespace platform
