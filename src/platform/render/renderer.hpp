#pragma once

#include <map>
#include <set>

#include "platform/display.hpp"
#include "platform/picture_index.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/flattener.hpp"
#include "platform/render/picture.hpp"
#include "platform/render/typesetter.hpp"
#include "platform/render/viewport.hpp"

namespace platform::render {

/// Draws the display list into memory, without a GPU, and only where a frame differs from the last.
class Renderer : public Graphics {
public:
    struct Update {
        std::vector<Rect> changed;
        /// Large pictures or texts were readied for it; animations should not skip the time that took.
        bool loaded = false;
        /// When to draw again, even if nothing changes before: what moved is then made anew where it rests.
        std::optional<Millis> settleAt;
    };

    /// `onMissing` hears once of each picture that is missing or broken.
    Renderer(std::shared_ptr<const PictureIndex> pictures, const Viewport& viewport,
             std::function<void(const std::string&)> onMissing);

    std::shared_ptr<Bitmap> load(std::string_view path) override;
    bool canLoad(std::string_view path) override;
    Size measure(std::string_view text, const TextStyle& style) override;
    void setLanguage(std::string_view tag) override { typesetter_.setLanguage(tag); }
    std::string upperCase(std::string_view text) override;
    std::shared_ptr<Bitmap> capture(const Node& node) override;
    bool savePng(const Node& node, const std::string& path) override;

    const Viewport& viewport() const { return viewport_; }
    /// With `memory` of the window's size, the frame is made there, as in the window's own pixels.
    void setViewport(const Viewport& viewport, std::uint32_t* memory = nullptr);

    /// Brings `frame` up to date, as at `now` on any steady clock.
    Update render(Display& display, Millis now, Haste haste = Haste::now);
    const Pixels& frame() const { return frame_; }
    /// The next frame is made whole, as if nothing had been drawn before.
    void forgetFrame() { drawn_.reset(); }

private:
    Pixels snapshot(const Node& node) const;

    std::shared_ptr<const PictureIndex> pictures_;
    std::function<void(const std::string&)> onMissing_;
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> loaded_;
    std::set<std::string> missing_;
    Typesetter typesetter_;

    Viewport viewport_;
    Pixels frame_;
    /// What made the frame; nothing while it is blank.
    std::optional<DrawList> drawn_;
    /// Which of those draws hide each tile of the frame, if that is known.
    std::vector<std::size_t> covers_;
    /// The lists that made the frame before, for the next.
    Flattener::Room room_;
};

}  // namespace platform::render
