/*
 * Turns a display tree into pixels: a Flattener makes a list of draws from the tree, and
 * `composite` lays them into memory. `render` compares the new list with the one that made the
 * frame and repaints just the rectangles that differ, so `drawn_` has to describe what `frame_`
 * holds; `setViewport` replaces the frame and therefore drops the list. `capture` and `savePng` go
 * through `snapshot`, which draws one node into pixels of its own and leaves the frame alone.
 */
#include "platform/render/renderer.hpp"

#include <utility>

#include "platform/locale.hpp"
#include "platform/render/codecs.hpp"
#include "platform/render/flattener.hpp"

namespace platform::render {

Renderer::Renderer(std::shared_ptr<const PictureIndex> pictures, const Viewport& viewport,
                   std::function<void(const std::string&)> onMissing)
    : pictures_(std::move(pictures)),
      onMissing_(std::move(onMissing)),
      viewport_(viewport),
      frame_(viewport.window.width(), viewport.window.height()) {}

std::shared_ptr<Bitmap> Renderer::load(std::string_view path) {
    // Held weakly, so a picture lasts as long as its users; asked for after that, it is made anew
    // in the same slot.
    std::weak_ptr<Picture>& shared = loaded_[std::string(path)];
    if (auto picture = shared.lock()) return picture;

    // Keeps its own copy of the path, as the view may end before the picture calls this.
    const auto report = [this, path = std::string(path)] {
        if (missing_.insert(path).second) onMissing_(path);
    };
    const auto size = pictures_->sizeOf(path);
    if (!size) report();
    auto picture =
        std::make_shared<Picture>(size.value_or(missingPictureSize), pictures_->fileOf(path), report);
    shared = picture;
    return picture;
}

bool Renderer::canLoad(std::string_view path) {
    return Picture::decode(pictures_->fileOf(path), 1).has_value();
}

Size Renderer::measure(std::string_view text, const TextStyle& style) {
    return typesetter_.set(text, style)->size();
}

std::string Renderer::upperCase(std::string_view text) {
    return toUpperCase(text, typesetter_.language());
}

std::shared_ptr<Bitmap> Renderer::capture(const Node& node) {
    return std::make_shared<Picture>(node.display->onScreenPart(node).size, snapshot(node));
}

bool Renderer::savePng(const Node& node, const std::string& path) {
    return writePng(snapshot(node), path);
}

void Renderer::setViewport(const Viewport& viewport, std::uint32_t* memory) {
    viewport_ = viewport;
    frame_ = memory ? Pixels(memory, viewport.window.width(), viewport.window.height())
                    : Pixels(viewport.window.width(), viewport.window.height());
    drawn_.reset();
}

Renderer::Update Renderer::render(Display& display, Millis now, Haste haste) {
    Flattener flattener(typesetter_, viewport_.screen, false, now, &room_);
    flattener.add(display.tree(), viewport_.toWindow);

    if (!drawn_) covers_.clear();
    Update update{
        drawn_ ? differences(*drawn_, flattener.draws, frame_.rect(), covers_) : std::vector{frame_.rect()},
        flattener.loaded, flattener.settleAt};
    // Only after `differences` has read the old list may its storage go to `room_`.
    if (drawn_) room_.giveBack(std::move(*drawn_));
    drawn_ = std::move(flattener.draws);
    composite(*drawn_, pixelOf(black), frame_, update.changed, haste);
    return update;
}

Pixels Renderer::snapshot(const Node& node) const {
    const Rect rect = Rect::nearest(viewport_.toWindow.around(node.display->onScreenPart(node)));
    // The shift acts last: with `rect` at (30, 40), that point of the window becomes pixel (0, 0).
    const Transform toPixels = Transform::shift({-rect.left, -rect.top}) * viewport_.toWindow;
    Pixels pixels(rect.width(), rect.height());
    Flattener flattener(typesetter_, pixels.rect(), true);
    flattener.add(node, node.parent ? toPixels * node.parent->toCanvas() : toPixels);
    composite(flattener.draws, pixelOf(transparent), pixels, {pixels.rect()});
    return pixels;
}

}  // namespace platform::render
