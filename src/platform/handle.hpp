#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/easing.hpp"
#include "platform/events.hpp"
#include "platform/scope.hpp"
#include "platform/style.hpp"

namespace platform {

class Bitmap;
struct Node;

/// The end values of a tween. What is left out stays as it is.
struct Pose {
    std::optional<double> x = std::nullopt;
    std::optional<double> y = std::nullopt;
    std::optional<double> scale = std::nullopt;  ///< both axes
    std::optional<double> xScale = std::nullopt;
    std::optional<double> yScale = std::nullopt;
    std::optional<double> rotation = std::nullopt;
    std::optional<double> alpha = std::nullopt;
};

/// Frames run left to right, then down.
struct SpriteSheet {
    std::string_view path;
    Size frameSize;
    int frameCount = 1;  ///< how many the loop plays, from the first
    Millis loopTime{};
};

// g++ 12 destroys a braced temporary twice inside a co_await expression.
static_assert(std::is_trivially_destructible_v<Pose> && std::is_trivially_destructible_v<SpriteSheet> &&
              std::is_trivially_destructible_v<TextStyle>);

/// Refers to a display object. Once the object is removed the handle is inert: setters do nothing,
/// getters give zero, and tweens never finish. Setters return the handle, so they chain.
///
/// An object takes its scope from the group that it is made in. That scope owns its tweens and
/// listeners.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return !node_.expired(); }
    bool operator==(const Handle& other) const { return node() == other.node(); }
    std::shared_ptr<Node> node() const { return node_.lock(); }

    // Making objects, on top of all else in this group. All but groups are placed by their centre.

    Handle group(Point at = {}) const;
    Handle image(std::string_view path, Point at = {}) const;
    Handle image(std::shared_ptr<Bitmap> capture, Point at) const;
    /// Shows the sheet's first frame until `play`.
    Handle sprite(const SpriteSheet& sheet, Point at) const;
    Handle rect(Area area, Fill fill = white) const;
    Handle roundedRect(Area area, double cornerRadius, Fill fill = white) const;
    Handle circle(Point at, double radius, Fill fill = white) const;
    /// The centre of the vertices' bounding box comes to lie on `at`.
    Handle polygon(Point at, std::vector<Point> vertices, Fill fill = white) const;
    Handle text(std::string_view text, Point at, const TextStyle& style) const;
    /// An invisible rectangle that takes touches.
    Handle touchArea(Area area) const;

    // The tree.

    Handle parent() const;
    /// Moves `child` to the top of this group. It keeps its own coordinates and scope.
    Handle insert(const Handle& child) const;
    Handle toFront() const;
    Handle toBack() const;
    void remove() const;
    void removeChildren() const;
    /// Gives the object, and all that is made in it from now on, another owner.
    Handle setScope(Scope& scope) const;
    /// Null once the object or its scope is gone.
    std::shared_ptr<Scope> scope() const;

    // Properties.

    Point position() const;
    double x() const { return position().x; }
    double y() const { return position().y; }
    double xScale() const;
    double yScale() const;
    double rotation() const;
    double alpha() const;
    /// Unscaled. A group's is that of the rectangle around its children.
    Size size() const;
    /// The upright rectangle around it on the canvas.
    Area bounds() const;
    /// A canvas point in the object's own space.
    Point toLocal(Point onCanvas) const;
    /// Neither it nor a group around it is fully transparent.
    bool shown() const;
    std::string text() const;

    Handle set(const Pose& pose) const;
    Handle setPosition(Point at) const { return set({.x = at.x, .y = at.y}); }
    Handle setX(double value) const { return set({.x = value}); }
    Handle setY(double value) const { return set({.y = value}); }
    Handle setScale(double value) const { return set({.scale = value}); }
    Handle setScale(double across, double down) const { return set({.xScale = across, .yScale = down}); }
    Handle setRotation(double degrees) const { return set({.rotation = degrees}); }
    Handle setAlpha(double value) const { return set({.alpha = value}); }
    Handle show(bool visible = true) const { return setAlpha(visible ? 1 : 0); }
    Handle hide() const { return setAlpha(0); }
    /// The point that stands at the position and is the pivot, as fractions of width and height.
    Handle setAnchor(double across, double down) const;
    /// Stretches an image or rectangle.
    Handle setSize(Size size) const;
    Handle setFill(Fill fill) const;
    Handle setStroke(Stroke stroke) const;
    Handle setText(std::string_view text) const;
    /// Draws an image through a mask picture. Touches ignore the mask.
    Handle setMask(std::string_view path) const;
    Handle setMaskY(double offset) const;
    /// Limits a group's drawing and touches to an area of its own space.
    Handle setClip(Area area) const;

    // Animation.

    /// Tweens from the values that the object has once `delay` has passed, and lands exactly. An ambient
    /// tween changes only on the clock's ambient grid on its way, and still lands at its end time.
    Task to(const Pose& target, Millis time, Ease ease = Ease::linear, Millis delay = {},
            Pace pace = Pace::display) const;
    Task moveTo(Point at, Millis time, Ease ease = Ease::linear) const;
    Task fadeIn(Millis time) const { return to({.alpha = 1}, time); }
    Task fadeOut(Millis time) const { return to({.alpha = 0}, time); }
    /// Stops its tweens where they are, and drops whatever waited for them.
    Handle cancelTweens() const;
    bool tweening() const;
    /// Loops a sprite's frames.
    Task play(const SpriteSheet& sheet) const;

    // Touches. They go from the top object down, and to a group after the children that were hit,
    // until a listener returns true. A transparent object takes none unless it is hit-testable.

    using TouchListener = std::function<bool(const Touch&)>;

    /// Hears every phase.
    Task onTouch(TouchListener listener) const;
    /// The same, for as long as another scope lasts.
    Task onTouch(Scope& owner, TouchListener listener) const;
    /// Acts as a touch begins, and consumes that beginning.
    Task onPress(Action action) const;
    /// Acts on a touch that ended where it began, unless something above consumed its beginning.
    Task onTap(Action action) const;
    /// Keeps touches that begin on it from all that lies below.
    Handle blockTouches() const;
    /// Sends the rest of the present touch to this object alone.
    void captureTouch() const;
    Handle setHitTestable(bool evenWhenTransparent) const;
    /// A disabled object, and all in it, lets every touch through.
    Handle setEnabled(bool enabled) const;
    bool enabled() const;

private:
    std::weak_ptr<Node> node_;
};

}  // namespace platform
