/*
 * Runs the platform's runtime without a window: touches, keys and wheel turns go straight in, and
 * time moves only when a caller advances the runtime's clock. Queries walk the node tree afresh on
 * each call and list what reaches into the visible area. With a density above 0 a real renderer
 * draws as well; it shares the picture index with the sketch graphics, and both note missing
 * pictures in one set.
 */
#include "platform/headless/headless.hpp"

#include <cmath>
#include <stdexcept>
#include <thread>

#include "platform/node.hpp"
#include "platform/render/codecs.hpp"
#include "platform/render/renderer.hpp"

namespace platform {
namespace {

// Only the two middle values are pixels, rounded to the nearest: 333 units at density 1.5 make
// 499.5, hence 500. The canvas and the last width stay in units.
render::Viewport viewportShowing(Size visible, Size canvas, double density) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * density)); };
    return {canvas, pixels(visible.width), pixels(visible.height), visible.width};
}

// Goes depth first and takes children in their order, so the list runs from bottom to top. Groups
// are walked through but not listed themselves.
void collectShown(Node& node, const Transform& outer, Area window, std::vector<Handle>& shown) {
    // Leaves out the whole subtree, whatever alpha the children have.
    if (node.alpha <= 0) return;
    const Transform transform = outer * node.toParent();
    const auto* group = std::get_if<GroupContent>(&node.content);
    if (!group) {
        if (intersect(transform.around(node.box()), window)) shown.emplace_back(node.weak_from_this());
    } else if (const auto inner = group->clip ? intersect(transform.around(*group->clip), window) : window) {
        // The window handed down is already cut by this group's clip, so nested clips add up;
        // where nothing is left of it, the children are skipped.
        for (const auto& child : node.children) collectShown(*child, transform, *inner, shown);
    }
}

// Points into the node's own content, so the result must be used while the node lives. The handle
// is not checked and must refer to a live object.
template <class Content>
const std::string* nameOf(const Handle& object, std::string Content::*name) {
    const auto* content = std::get_if<Content>(&object.node()->content);
    return content ? &(content->*name) : nullptr;
}

template <class Content>
std::vector<std::string> namesOf(const std::vector<Handle>& objects, std::string Content::*name) {
    std::vector<std::string> names;
    for (const Handle& object : objects)
        if (const auto* found = nameOf(object, name)) names.push_back(*found);
    return names;
}

template <class Content>
Handle lastNamed(const std::vector<Handle>& objects, std::string Content::*name, std::string_view wanted) {
    // Searches backwards, because the list runs from bottom to top and the topmost match is
    // wanted.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        if (const auto* found = nameOf(*object, name); found && *found == wanted) return *object;
    return {};
}

}  // namespace

// The services only note where the runtime's clock will be; they do not read it before it stands.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
Headless::Headless(const Options& options)
    : pictures_(options.pictures ? options.pictures : std::make_shared<PictureIndex>(options.assets)),
      graphics_(pictures_),
      density_(options.density),
      renderer_(makeRenderer(options.canvas)),
      mixer_(runtime_.clock),
      system_(runtime_.clock),
      runtime_({renderer_ ? static_cast<Graphics&>(*renderer_) : graphics_, mixer_, system_,
                options.realNetwork ? static_cast<Http&>(realHttp_) : scriptedHttp_, Chores::Where::atOnce},
               options.canvas, options.seed) {
    system_.documents = options.documents;
    system_.assets = options.assets;
    system_.locale = options.locale;
    system_.launchTime = options.wallClock;
    // Takes the same way as a later resize, so the renderer and the runtime both learn the visible
    // size from the start.
    resize(options.visible.value_or(options.canvas));
}
#pragma GCC diagnostic pop

// Defined here because the header only declares the renderer's class, and destroying a
// `unique_ptr` needs the complete type.
Headless::~Headless() = default;

// Runs inside the constructor's initialiser list and reads `density_` and `pictures_`, so both
// must stay declared before `renderer_`. A null result makes the constructor give the runtime the
// sketch graphics instead.
std::unique_ptr<render::Renderer> Headless::makeRenderer(Size canvas) {
    if (density_ <= 0) return nullptr;
    return std::make_unique<render::Renderer>(
        pictures_, viewportShowing(canvas, canvas, density_),
        [this](const std::string& path) { missingPictures().insert(path); });
}

void Headless::resize(Size visible) {
    if (renderer_) renderer_->setViewport(viewportShowing(visible, runtime_.display.canvas().size, density_));
    runtime_.sendResize(visible);
}

const render::Pixels& Headless::drawFrame() {
    if (!renderer_) throw std::logic_error("Nothing is drawn without a density");
    // Shows the frame as it is once it rests: what moved is drawn where it lies.
    Millis at = runtime_.clock.now();
    // Draws again while the renderer names a later time to settle or the display has changed. If
    // the clock stands at 1000 and the first pass says 1300, the second draws as of 1300; the
    // clock itself stays at 1000.
    for (bool again = true; again;) {
        // Taken before rendering, so that a change seen afterwards came up during this pass.
        runtime_.display.takeChanged();
        const auto update = renderer_->render(runtime_.display, at);
        if (update.settleAt) at = std::max(at, *update.settleAt);
        again = update.settleAt || runtime_.display.changed();
    }
    return renderer_->frame();
}

void Headless::screenshot(const std::string& path) {
    if (!render::writePng(drawFrame(), path)) throw std::runtime_error("Could not write " + path);
}

void Headless::awaitNetwork() {
    constexpr Millis step{2};
    while (realHttp_.busy()) {
        // Real and game time move by the same step, so timers in the game keep pace with the
        // transfers.
        std::this_thread::sleep_for(step);
        advance(step);
    }
}

void Headless::tap(Point at) {
    press(at);
    release(at);
}

void Headless::drag(Point from, Point to, Millis time, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Subtracting running totals makes the parts add up to exactly `time`, even where the
        // division leaves a remainder: 100 whole milliseconds in 8 steps go 12, 13, 12, 13 and so
        // on.
        if (time > Millis{0}) advance(time * step / steps - time * (step - 1) / steps);
        // The last step uses `to` itself, so rounding cannot make the drag end beside it.
        move(step == steps ? to : from + (to - from) * (static_cast<double>(step) / steps));
    }
    release(to);
}

bool Headless::key(Key key) {
    const bool handled = runtime_.sendKey({key, true});
    runtime_.sendKey({key, false});
    return handled;
}

std::vector<Handle> Headless::shownObjects() const {
    const Display& display = runtime_.display;
    std::vector<Handle> shown;
    // Starts at the parent of the display's root, so whatever lies beside the root is found too.
    collectShown(*display.root().parent().node(), {}, display.visible(), shown);
    return shown;
}

std::vector<std::string> Headless::shownTexts() const {
    return namesOf(shownObjects(), &TextContent::text);
}

std::vector<std::string> Headless::shownImages() const {
    return namesOf(shownObjects(), &ImageContent::path);
}

Handle Headless::findText(std::string_view text) const {
    return lastNamed(shownObjects(), &TextContent::text, text);
}

Handle Headless::findImage(std::string_view path) const {
    return lastNamed(shownObjects(), &ImageContent::path, path);
}

}  // namespace platform
