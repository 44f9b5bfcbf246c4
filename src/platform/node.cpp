/*
 * Places nodes of the display tree on the canvas and tells what they cover. `toCanvas` and `shown`
 * climb through the parents, while `bounds` descends through the children, extending one transform
 * on the way. `covers` takes a point already in the node's own space.
 */
#include "platform/node.hpp"

namespace platform {
namespace {

bool insidePolygon(const std::vector<Point>& vertices, Point p) {
    bool inside = false;
    Point from = vertices.back();
    for (const Point to : vertices) {
        // Each edge crossed at a greater x flips the answer. A level edge fails the first test, so
        // the division by the difference in y is never by zero.
        if ((from.y > p.y) != (to.y > p.y) &&
            p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

}  // namespace

Transform Node::toCanvas() const {
    return parent ? parent->toCanvas() * toParent() : toParent();
}

std::optional<Area> Node::bounds(const Transform& transform) const {
    const auto* group = std::get_if<GroupContent>(&content);
    if (!group) return transform.around(box());
    // A clip stands in for the children, which are then not visited, even if there are none.
    if (group->clip) return transform.around(*group->clip);

    std::optional<Area> all;
    for (const auto& child : children)
        if (const auto one = child->bounds(transform * child->toParent()))
            all = all ? unite(*all, *one) : *one;
    return all;
}

bool Node::covers(Point local) const {
    if (!box().contains(local)) return false;
    const auto* shape = std::get_if<ShapeContent>(&content);
    // The vertices lie around the box's centre, so the point is shifted to match.
    return !shape || shape->vertices.empty() || insidePolygon(shape->vertices, local - box().center);
}

bool Node::shown() const {
    return alpha > 0 && (!parent || parent->shown());
}

}  // namespace platform
