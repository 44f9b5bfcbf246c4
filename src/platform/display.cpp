/*
 * Owns the tree of nodes and leads touches through it. `collectReceivers` lists the objects under
 * a point from front to back, and an event is offered to them in turn until one accepts it.
 * `begin` opens a touch and `follow` carries it on to its end; the start point, captor, watcher
 * and tap candidates link the two and are reset when the touch is over. A tap is worked out
 * separately, after the end has been offered.
 */
#include "platform/display.hpp"

#include <algorithm>
#include <utility>

#include "platform/node.hpp"

namespace platform {
namespace {

/// How far a finger may stray and still be tapping.
constexpr double tapSlop = 12;

/// Returns whether the point, given in the parent's space, hits `node`.
bool collectReceivers(Node& node, Point inParent, bool parentShown, std::vector<Handle>& receivers) {
    const Transform placement = node.toParent();
    // A node scaled to nothing has no inverse placement and covers no point.
    if (!node.enabled || !placement.invertible()) return false;
    const Point local = placement.inverse()(inParent);
    const bool shown = parentShown && node.alpha > 0;

    bool hit = false;
    if (const auto* group = std::get_if<GroupContent>(&node.content)) {
        if (group->clip && !group->clip->contains(local)) return false;
        // Later children lie on top, so they are asked first. The search goes on after a hit,
        // because the front object may decline the touch.
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            if (collectReceivers(**child, local, shown, receivers)) hit = true;
    } else {
        // Something transparent, or inside a transparent group, is hit only if it is marked
        // `hitTestable`.
        hit = (shown || node.hitTestable) && node.covers(local);
    }
    // Added after its children, so a group is offered a touch only when what it holds has
    // declined.
    if (hit && (node.touched.hasListeners() || node.tapped.hasListeners()))
        receivers.emplace_back(node.weak_from_this());
    return hit;
}

/// An earlier listener may have removed or disabled the object since it was found.
bool offer(const Handle& object, const Touch& touch) {
    // Holding the node keeps it alive while its listeners run, even if one of them removes it. An
    // empty handle, such as an unset watcher, simply declines.
    const auto node = object.node();
    for (const Node* around = node.get(); around; around = around->parent)
        if (!around->enabled) return false;
    return node && node->touched.emit(touch);
}

}  // namespace

Display::Display(Graphics& graphics, Scope& scope, Size canvas)
    : graphics_(graphics),
      tree_(std::make_shared<Node>()),
      canvas_(Point{canvas.width / 2, canvas.height / 2}, canvas),
      visible_(canvas_) {
    tree_->display = this;
    tree_->scope = scope.weak();
    root_ = Handle(tree_).group();
    systemLayer_ = Handle(tree_).group();
}

Display::~Display() {
    Handle(tree_).removeChildren();
}

void Display::setVisibleSize(Size size) {
    visible_.size = size;
    invalidate();
}

Area Display::onScreenPart(const Node& node) const {
    return intersect(node.bounds(node.toCanvas()).value_or(Area{}), visible_).value_or(Area{});
}

bool Display::takeChanged() {
    return std::exchange(changed_, false);
}

std::vector<Handle> Display::receiversAt(Point at) const {
    std::vector<Handle> receivers;
    collectReceivers(*tree_, at, true, receivers);
    return receivers;
}

void Display::touch(Touch::Phase phase, Point at) {
    // Must come before `touchAt_` changes, so that the old touch is cancelled where it last was.
    // With no touch under way, `follow` is not reached.
    if (phase == Touch::Phase::began) cancelTouch();
    touchAt_ = at;
    if (phase == Touch::Phase::began) {
        begin({phase, at, at});
    } else if (touchStart_) {
        follow({phase, at, *touchStart_});
    }
}

void Display::takeOverTouch(const Handle& object, const Touch& touch) {
    tapCandidates_.clear();
    // The new captor is in place before the old one hears of its loss. An object that takes over
    // from itself gets no cancellation.
    const Handle loser = std::exchange(captor_, object);
    if (loser != object) offer(loser, {Touch::Phase::cancelled, touch.at, touch.start});
}

void Display::begin(const Touch& touch) {
    touchStart_ = touch.at;
    // Cleared before the offers, since a listener may capture or watch the touch while it is told
    // of the beginning.
    captor_ = watcher_ = {};
    for (const Handle& object : receiversAt(touch.at)) {
        // Listed before the offer, so that a listener that takes the touch over drops this one
        // too. Objects behind the one that accepts never become candidates.
        tapCandidates_.push_back(object);
        if (offer(object, touch)) break;
    }
}

void Display::follow(const Touch& touch) {
    // Straying once is enough: coming back to the start does not make it a tap again.
    if (distance(touch.start, touch.at) > tapSlop) tapCandidates_.clear();

    // The watcher goes first; if it declines, the captor alone is asked, or without one everything
    // under the finger.
    if (!offer(watcher_, touch)) {
        for (const Handle& object : captor_ ? std::vector{captor_} : receiversAt(touch.at))
            if (object != watcher_ && offer(object, touch)) break;
    }
    if (!touch.over()) return;

    // The touch is closed before the tap goes out, so its listeners find no finger down.
    touchStart_.reset();
    captor_ = watcher_ = {};
    if (touch.phase == Touch::Phase::ended) tap(touch.at);
    tapCandidates_.clear();
}

void Display::tap(Point at) {
    // Looked up afresh, because listeners may have changed the tree. A tapped object must lie
    // under the end and have been offered the beginning.
    for (const Handle& object : receiversAt(at)) {
        const auto node = object.node();
        if (node && std::ranges::count(tapCandidates_, object) > 0 && node->tapped.emit(at)) return;
    }
}

}  // namespace platform
