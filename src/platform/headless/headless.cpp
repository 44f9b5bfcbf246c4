#include "platform/headless/headless.hpp"

#include <thread>

#include "platform/node.hpp"

namespace platform {
namespace {

void collectShown(Node& node, const Transform& outer, Area window, std::vector<Handle>& shown) {
    if (node.alpha <= 0) return;
    const Transform transform = outer * node.toParent();
    const auto* group = std::get_if<GroupContent>(&node.content);
    if (!group) {
        if (intersect(transform.around(node.box()), window)) shown.emplace_back(node.weak_from_this());
    } else if (const auto inner = group->clip ? intersect(transform.around(*group->clip), window) : window) {
        for (const auto& child : node.children) collectShown(*child, transform, *inner, shown);
    }
}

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
      mixer_(runtime_.clock),
      system_(runtime_.clock),
      runtime_(
          {graphics_, mixer_, system_, options.realNetwork ? static_cast<Http&>(realHttp_) : scriptedHttp_},
          options.canvas, options.seed) {
    system_.documents = options.documents;
    system_.assets = options.assets;
    system_.locale = options.locale;
    system_.launchTime = options.wallClock;
    runtime_.display.setVisibleSize(options.visible.value_or(options.canvas));
}
#pragma GCC diagnostic pop

void Headless::awaitNetwork() {
    constexpr Millis step{2};
    while (realHttp_.busy()) {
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
        if (time > Millis{0}) advance(time * step / steps - time * (step - 1) / steps);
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
