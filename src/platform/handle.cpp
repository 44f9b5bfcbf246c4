/*
 * Carries out handle operations on the tree of display nodes. A call locks the handle's weak
 * reference, which keeps the node alive meanwhile, and falls back to an inert result if the node
 * is gone. New objects pass through `addChild`; changes of look pass through `restyle`, which
 * drops the cached rendering, while `set` changes placement and alpha and keeps it. Groups own
 * their children through shared pointers, but a child points back with a raw pointer, so code that
 * detaches a child must clear that pointer.
 */
#include "platform/handle.hpp"

#include <algorithm>
#include <utility>

#include "platform/display.hpp"
#include "platform/node.hpp"

namespace platform {
namespace {

void redraw(const Node& node) {
    // A hidden object changes nothing on the screen, so no new frame is asked for.
    if (node.shown()) node.display->invalidate();
}

/// Changes what an object looks like, as opposed to where it is.
template <class Change>
Handle restyle(const Handle& object, Change change) {
    if (const auto node = object.node()) {
        change(*node);
        // Dropped even when the object is hidden, or the old look would come back once it is shown
        // again.
        node->renderCache.reset();
        redraw(*node);
    }
    return object;
}

template <class Content, class Change>
Handle restyleAs(const Handle& object, Change change) {
    // `std::get` throws if the node holds another kind of content, so `setText` is only for texts,
    // `setMask` for images and `setClip` for groups.
    return restyle(object, [&](Node& node) { change(node, std::get<Content>(node.content)); });
}

template <class Value>
Value read(const Handle& object, Value Node::*member) {
    const auto node = object.node();
    // Returns a copy, or a value-initialized one (zero, false, null, empty) when the object is
    // gone.
    return node ? (*node).*member : Value{};
}

template <class Content>
Handle addChild(const Handle& group, Content content, Area area = {}, Fill fill = white) {
    const auto parent = group.node();
    if (!parent) return {};
    const auto node = parent->children.emplace_back(std::make_shared<Node>());
    node->display = parent->display;
    node->parent = parent.get();
    // Copied once, at creation: a later `setScope` on the group does not reach the children it
    // already has.
    node->scope = parent->scope;
    node->content = std::move(content);
    node->position = area.center;
    node->size = area.size;
    node->fill = fill;
    // Comes after the node is linked and filled in, because `shown` depends on the groups around
    // it.
    redraw(*node);
    return Handle(node);
}

// Callers must hold their own reference to the node, since erasing it from the parent drops the
// one that the tree holds.
void unlink(const std::shared_ptr<Node>& node) {
    // Has to come before the parent link is cut, while `shown` can still tell whether the object
    // was visible in its old place.
    redraw(*node);
    if (node->parent) std::erase(node->parent->children, node);
    node->parent = nullptr;
}

/// Ends all that runs on a subtree, which also frees the handles that its listeners hold.
void retire(Node& node) {
    // The list is taken out of the node before anything is cancelled, so the loop does not walk a
    // list that a cancellation might change.
    for (const Task& tween : std::exchange(node.tweens, {})) tween.cancel();
    node.touched.clear();
    node.tapped.clear();
    for (const auto& child : std::exchange(node.children, {})) {
        // A child can outlive this node if something else holds it, and its raw parent pointer
        // would then dangle.
        child->parent = nullptr;
        retire(*child);
    }
}

// A text's size follows from its content and style, so this must run again whenever the text
// changes.
void measure(Node& node, const TextContent& content) {
    node.size = node.display->graphics().measure(content.text, content.style);
}

}  // namespace

Handle Handle::group(Point at) const {
    return addChild(*this, GroupContent{}, {at, Size{}});
}

Handle Handle::image(std::string_view path, Point at) const {
    const auto self = node();
    if (!self) return {};
    // The other overload sets the size from the bitmap; the path is then recorded on the finished
    // node.
    return restyleAs<ImageContent>(image(self->display->graphics().load(path), at),
                                   [&](Node&, ImageContent& content) { content.path = path; });
}

Handle Handle::image(std::shared_ptr<Bitmap> capture, Point at) const {
    // Reads the size before the pointer is moved away below. `capture` must not be null.
    const Area area{at, capture->size()};
    ImageContent content;
    content.bitmap = std::move(capture);
    return addChild(*this, std::move(content), area);
}

Handle Handle::sprite(const SpriteSheet& sheet, Point at) const {
    return restyleAs<ImageContent>(image(sheet.path, at), [&](Node& self, ImageContent& content) {
        // `image` gave the node the size of the whole sheet, so it is cut down to one frame. For
        // frames of 64 by 32 the first one is the area centred on (32, 16).
        self.size = sheet.frameSize;
        content.frame = Area::between({}, {self.size.width, self.size.height});
    });
}

Handle Handle::rect(Area area, Fill fill) const {
    return roundedRect(area, 0, fill);
}

Handle Handle::roundedRect(Area area, double cornerRadius, Fill fill) const {
    return addChild(*this, ShapeContent{cornerRadius, {}}, area, fill);
}

Handle Handle::circle(Point at, double radius, Fill fill) const {
    // A circle is a square whose corner radius is half its side.
    return roundedRect({at, Size{2 * radius, 2 * radius}}, radius, fill);
}

Handle Handle::polygon(Point at, std::vector<Point> vertices, Fill fill) const {
    // Starts from the first vertex, since a default area would pull the origin into the box. An
    // empty list makes `at` throw.
    Area box{vertices.at(0), Size{}};
    for (const Point vertex : vertices) box = unite(box, {vertex, Size{}});
    // Makes the vertices relative to the middle of their box: (0, 0), (10, 0), (10, 20) become
    // (-5, -10), (5, -10), (5, 10).
    for (Point& vertex : vertices) vertex = vertex - box.center;
    return addChild(*this, ShapeContent{0, std::move(vertices)}, {at, box.size}, fill);
}

Handle Handle::text(std::string_view text, Point at, const TextStyle& style) const {
    return restyleAs<TextContent>(
        addChild(*this, TextContent{std::string(text), style}, {at, Size{}}, style.fill), measure);
}

Handle Handle::touchArea(Area area) const {
    // Hiding sets alpha to 0, which would also stop touches, hence the hit-testable flag.
    return rect(area).hide().setHitTestable(true);
}

Handle Handle::parent() const {
    Node* group = read(*this, &Node::parent);
    // An object without a parent gives an empty handle, and `insert` on that does nothing.
    return group ? Handle(group->weak_from_this()) : Handle();
}

Handle Handle::insert(const Handle& child) const {
    const auto self = node();
    const auto moved = child.node();
    // Both must still exist, or the child stays where it is. A child that is already in this group
    // simply moves to the end of the list, which `toFront` relies on.
    if (self && moved) {
        unlink(moved);
        moved->parent = self.get();
        self->children.push_back(moved);
        redraw(*moved);
    }
    return child;
}

Handle Handle::toFront() const {
    return parent().insert(*this);
}

Handle Handle::toBack() const {
    // `toFront` has made this object the last child, and the rotation brings it to the start while
    // the others keep their order: a, b, c, self becomes self, a, b, c.
    if (const auto group = toFront().parent().node())
        std::ranges::rotate(group->children, group->children.end() - 1);
    return *this;
}

void Handle::remove() const {
    if (const auto self = node()) {
        // Detaches first, so the object has left its group before its tweens and listeners are
        // ended. `self` keeps the node alive through both steps.
        unlink(self);
        retire(*self);
    }
}

void Handle::removeChildren() const {
    // Walks a copy of the list, because each `remove` erases from the real one.
    for (const auto& child : read(*this, &Node::children)) Handle(child).remove();
}

Handle Handle::setScope(Scope& scope) const {
    // Held weakly, so an object does not prolong its scope's life. Existing children keep the
    // scope they have.
    if (const auto self = node()) self->scope = scope.weak();
    return *this;
}

std::shared_ptr<Scope> Handle::scope() const {
    return read(*this, &Node::scope).lock();
}

Point Handle::position() const {
    return read(*this, &Node::position);
}
double Handle::xScale() const {
    return read(*this, &Node::xScale);
}
double Handle::yScale() const {
    return read(*this, &Node::yScale);
}
double Handle::rotation() const {
    return read(*this, &Node::rotation);
}
double Handle::alpha() const {
    return read(*this, &Node::alpha);
}
bool Handle::enabled() const {
    return read(*this, &Node::enabled);
}

Size Handle::size() const {
    const auto self = node();
    // The default map leaves out the object's own placement and scale. An object without bounds
    // counts as zero in size.
    return self ? self->bounds({}).value_or(Area{}).size : Size{};
}

Area Handle::bounds() const {
    const auto self = node();
    return self ? self->bounds(self->toCanvas()).value_or(Area{}) : Area{};
}

Point Handle::toLocal(Point onCanvas) const {
    const auto self = node();
    // An object scaled to 0 has no inverse map, so the answer is then (0, 0).
    return self && self->toCanvas().invertible() ? self->toCanvas().inverse()(onCanvas) : Point{};
}

bool Handle::shown() const {
    const auto self = node();
    return self && self->shown();
}

std::string Handle::text() const {
    const auto self = node();
    return self ? std::get<TextContent>(self->content).text : std::string();
}

Handle Handle::set(const Pose& pose) const {
    const auto self = node();
    if (!self) return *this;
    // Kept so that fading out to 0 still asks for the frame in which the object disappears.
    const double alphaBefore = self->alpha;
    bool changed = false;
    const auto assign = [&](double& property, std::optional<double> value) {
        // Only a real difference counts; setting a value that the property already has costs no
        // redraw.
        if (value && std::exchange(property, *value) != *value) changed = true;
    };
    assign(self->position.x, pose.x);
    assign(self->position.y, pose.y);
    // The value for a single axis wins over the common one: scale 2 with yScale 1 gives 2 across
    // and 1 down.
    assign(self->xScale, pose.xScale ? pose.xScale : pose.scale);
    assign(self->yScale, pose.yScale ? pose.yScale : pose.scale);
    assign(self->rotation, pose.rotation);
    // Keeps alpha in range when a caller passes a value beyond it, as an overshooting curve can
    // produce.
    if (pose.alpha) assign(self->alpha, std::clamp(*pose.alpha, 0.0, 1.0));
    // Tweens set what holds between steps at every frame, so the groups around it are looked at only for a
    // change; they are the same before and after it.
    if (changed && (alphaBefore > 0 || self->alpha > 0) && (!self->parent || self->parent->shown()))
        self->display->invalidate();
    return *this;
}

Handle Handle::setAnchor(double across, double down) const {
    return restyle(*this, [&](Node& self) { self.anchor = {across, down}; });
}

Handle Handle::setSize(Size size) const {
    return restyle(*this, [&](Node& self) { self.size = size; });
}

Handle Handle::setFill(Fill fill) const {
    return restyle(*this, [&](Node& self) { self.fill = fill; });
}

Handle Handle::setStroke(Stroke stroke) const {
    return restyle(*this, [&](Node& self) { self.stroke = stroke; });
}

Handle Handle::setText(std::string_view text) const {
    return restyleAs<TextContent>(*this, [&](Node& self, TextContent& content) {
        content.text = text;
        // Must follow the assignment, as it measures the text stored in `content`.
        measure(self, content);
    });
}

Handle Handle::setMask(std::string_view path) const {
    return restyleAs<ImageContent>(*this, [&](Node& self, ImageContent& content) {
        content.maskPath = path;
        content.mask = self.display->graphics().load(path);
    });
}

Handle Handle::setMaskY(double offset) const {
    return restyleAs<ImageContent>(*this, [&](Node&, ImageContent& content) { content.maskY = offset; });
}

Handle Handle::setClip(Area area) const {
    return restyleAs<GroupContent>(*this, [&](Node&, GroupContent& content) { content.clip = area; });
}

Task Handle::onTouch(TouchListener listener) const {
    const auto owner = scope();
    // Without a living object and scope nothing is registered, and the caller gets a task that is
    // already cancelled.
    return owner ? onTouch(*owner, std::move(listener)) : Task::cancelled();
}

Task Handle::onTouch(Scope& owner, TouchListener listener) const {
    const auto self = node();
    return self ? self->touched.listen(owner, std::move(listener)) : Task::cancelled();
}

Task Handle::onPress(Action action) const {
    return onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.began()) action();
        // Consumes only the beginning; for later phases it returns false, so other listeners can
        // still have them.
        return touch.began();
    });
}

Task Handle::onTap(Action action) const {
    const auto owner = scope();
    if (!owner) return Task::cancelled();
    return node()->tapped.listen(*owner, [action = std::move(action)](Point) {
        action();
        return true;
    });
}

Handle Handle::blockTouches() const {
    // The listener belongs to the object's scope, so the blocking lasts no longer than that scope.
    onTouch([](const Touch& touch) { return touch.began(); });
    return *this;
}

void Handle::captureTouch() const {
    if (const auto self = node()) self->display->captureTouch(*this);
}

Handle Handle::setHitTestable(bool evenWhenTransparent) const {
    if (const auto self = node()) self->hitTestable = evenWhenTransparent;
    return *this;
}

Handle Handle::setEnabled(bool enabled) const {
    // Affects only touches, not the look, so no redraw is needed.
    if (const auto self = node()) self->enabled = enabled;
    return *this;
}

}  // namespace platform
