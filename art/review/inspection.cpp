/*
 * Looks at the scene a player is in: lists the pictures that show, draws lines around what takes
 * touches, and measures how plainly a picture's edge stands out. The first two work on the flat
 * list from objectsOfScene, while seamOf compares two drawn frames, one with the picture and one
 * without. It hides the picture for that moment and sets its alpha back before it returns.
 */
#include "inspection.hpp"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/node.hpp"
#include "platform/render/pixels.hpp"

namespace dv::review {
namespace {

using platform::Node;
using platform::render::Pixels;
using platform::render::Rect;

/// Everything in the current scene but its groups, bottom to top.
std::vector<Node*> objectsOfScene(const Player& player) {
    std::vector<Node*> objects;
    // A lambda can't call itself by name, so it gets itself as self. A node comes before its
    // children, and a group is left out though its children are still visited.
    const auto collect = [&](const auto& self, Node& node) -> void {
        if (!node.isGroup()) objects.push_back(&node);
        for (const auto& child : node.children) self(self, *child);
    };
    const platform::SceneManager& scenes = player.game().runtime.scenes;
    collect(collect, *scenes.viewOf(scenes.currentName()).node());
    return objects;
}

std::vector<Point> cornersOnCanvas(const Node& node) {
    const auto* shape = std::get_if<platform::ShapeContent>(&node.content);
    std::vector<Point> corners = shape ? shape->vertices : std::vector<Point>();
    const double across = node.size.width / 2, down = node.size.height / 2;
    // A shape without vertices gets the plain rectangle too, as do all other kinds of content.
    if (corners.empty()) corners = {{-across, -down}, {across, -down}, {across, down}, {-across, down}};
    for (Point& corner : corners) corner = node.toCanvas()(corner + node.box().center);
    return corners;
}

/// The brightness of the pixels around the inside of a rectangle, where that is on the screen.
std::vector<int> rimOf(const Pixels& frame, const Rect& rect) {
    std::vector<int> rim;
    const auto add = [&](int x, int y) {
        // Which points drop out depends on the rectangle and the frame's size alone, so two calls
        // with the same rectangle line up entry by entry, as seamOf needs.
        if (x < 2 || y < 2 || x >= frame.width() - 2 || y >= frame.height() - 2) return;
        const std::uint32_t pixel = frame.row(y)[x];
        rim.push_back(static_cast<int>((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3);
    };
    for (const int y : {rect.top, rect.bottom - 1})
        for (int x = rect.left; x < rect.right; ++x) add(x, y);
    for (const int x : {rect.left, rect.right - 1})
        for (int y = rect.top; y < rect.bottom; ++y) add(x, y);
    return rim;
}

}  // namespace

std::vector<ShownPicture> picturesOfScene(const Player& player) {
    std::vector<ShownPicture> pictures;
    for (Node* node : objectsOfScene(player))
        if (const auto* image = std::get_if<platform::ImageContent>(&node->content); image && node->shown())
            pictures.push_back({image->path, Handle(node->weak_from_this())});
    return pictures;
}

void outlineTouchAreas(const Player& player) {
    const Handle top = player.game().runtime.display.systemLayer();
    for (const Node* node : objectsOfScene(player)) {
        const bool listens = node->touched.hasListeners() || node->tapped.hasListeners();
        if (!listens || !node->enabled || !(node->shown() || node->hitTestable)) continue;
        // Cyan marks what shows, magenta what is hidden but still takes touches.
        const Color color = node->shown() ? Color::rgb255(0, 255, 255) : Color::rgb255(255, 0, 255);
        top.polygon(node->bounds(node->toCanvas())->center, cornersOnCanvas(*node), platform::transparent)
            .setStroke({color, 2});
    }
}

int seamOf(const Player& player, const Handle& picture) {
    constexpr int stretch = 16;
    const Area visible = player.game().runtime.display.visible();
    // Frame rows count from the top of the visible area, so its top is taken off the picture's y.
    const Rect rect = Rect::nearest(picture.bounds()).moved(0, -Rect::nearest(visible).top);

    std::vector<int> changes = rimOf(player.platform().drawFrame(), rect);
    const double alpha = picture.alpha();
    picture.hide();
    std::ranges::transform(changes, rimOf(player.platform().drawFrame(), rect), changes.begin(),
                           std::minus());
    picture.setAlpha(alpha);

    int worst = 0;
    // The signed changes are summed before abs, so noise cancels out and a steady edge counts: 16
    // changes of 10 give 10, but 10 and -10 by turns give 0. A rim of fewer than 16 entries gives
    // 0.
    for (auto start = changes.begin(); changes.end() - start >= stretch; ++start)
        worst = std::max(worst, std::abs(std::accumulate(start, start + stretch, 0)) / stretch);
    return worst;
}

}  // namespace dv::review
