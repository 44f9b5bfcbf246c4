/*
 * Measures the shown texts by their glyphs instead of their boxes. Each pass drops what a
 * screen-filling object covers, then holds every remaining text against the screen, the panel
 * under it and the texts before it. Failures are expectations, so one pass can report several.
 */
#include "assets/proofreader.hpp"

#include <gtest/gtest.h>

#include "platform/node.hpp"

namespace dv {
namespace {

using platform::Node;
using platform::ShapeContent;
using platform::TextContent;

constexpr double leastScale = 0.6;
/// The tip of a tall letter may touch an edge.
constexpr double leeway = 2;

bool encloses(const Area& outer, const Area& inner) {
    return outer.contains({inner.left(), inner.top()}) && outer.contains({inner.right(), inner.bottom()});
}

/// The objects that no backdrop dims, bottom to top.
std::vector<Handle> foreground(const Player& player) {
    std::vector<Handle> objects;
    for (const Handle& object : player.platform().shownObjects()) {
        // Clearing comes before adding, so the covering object itself stays as the lowest one. The
        // leeway also accepts a backdrop that ends just short of the edges.
        if (encloses(object.bounds().grown(leeway), player.game().runtime.display.visible())) objects.clear();
        objects.push_back(object);
    }
    return objects;
}

/// The topmost panel or button that reaches into an area.
std::optional<Area> panelAt(const Area& area, const std::vector<Handle>& objects) {
    std::optional<Area> panel;
    for (const Handle& object : objects) {
        const auto* shape = std::get_if<ShapeContent>(&object.node()->content);
        // The list runs from bottom to top, so the last match is the topmost. Shapes with vertices
        // of their own are passed over, as bounds say too little about their edges.
        if (shape && shape->vertices.empty() && intersect(object.bounds(), area)) panel = object.bounds();
    }
    return panel;
}

// Climbs the parents, since the clipping group may lie several levels above the text.
bool scrolls(const Node& node) {
    const auto* group = std::get_if<platform::GroupContent>(&node.content);
    return (group && group->clip) || (node.parent && scrolls(*node.parent));
}

}  // namespace

void Proofreader::read() {
    const std::vector<Handle> objects = foreground(player_);
    std::vector<std::pair<Area, std::string>> others;
    for (const Handle& object : objects) {
        const Node& node = *object.node();
        if (!std::holds_alternative<TextContent>(node.content) || object.text().empty()) continue;

        const std::string text = object.text();
        const Area ink = inkOf(node).grown(-leeway);
        // Stands before the check for scrolling, so hasRead() knows such texts too, although their
        // place is not tested.
        read_.insert(text);
        if (scrolls(node)) continue;

        EXPECT_GE(object.xScale(), leastScale) << text;
        EXPECT_TRUE(encloses(player_.game().runtime.display.visible(), ink)) << "Off the screen: " << text;
        // A text on no panel is compared with its own ink, which passes.
        EXPECT_TRUE(encloses(panelAt(ink, objects).value_or(ink), ink)) << "Crosses an edge: " << text;
        // The same wording may lie over itself.
        for (const auto& [area, other] : others)
            EXPECT_TRUE(!intersect(area, ink) || other == text) << text << "\nruns into\n" << other;
        others.emplace_back(ink, text);
    }
}

Area Proofreader::inkOf(const Node& text) {
    const auto& [words, style] = std::get<TextContent>(text.content);
    typesetter_.setLanguage(languageTagOf(player_.game().settings.language));
    const auto block = typesetter_.set(words, style);
    EXPECT_TRUE(block->hasAllGlyphs()) << words;
    const Area box = text.box();
    // The ink is measured from the block's corner, so it is first moved to the text's box and then
    // carried to the canvas with the scale and position of its parents.
    return (text.toCanvas() * platform::Transform::shift({box.left(), box.top()})).around(block->ink());
}

}  // namespace dv
