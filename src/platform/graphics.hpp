#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/style.hpp"

namespace platform {

struct Node;

/// A picture as a back end holds it. It stays loaded while a display object refers to it.
class Bitmap {
public:
    explicit Bitmap(Size size) : size_(size) {}
    virtual ~Bitmap() = default;
    /// In canvas units, whatever its pixels.
    Size size() const { return size_; }

private:
    Size size_;
};

/// What the display list needs from a back end, apart from being drawn.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// `path` is relative to the assets folder, or absolute. Never null: a picture that is missing or
    /// broken is logged once and stands in as a marked 100 by 100 square.
    virtual std::shared_ptr<Bitmap> load(std::string_view path) = 0;
    /// Whether a file from outside is a picture that decodes and is of a sane size.
    virtual bool canLoad(std::string_view path) = 0;
    virtual Size measure(std::string_view text, const TextStyle& style) = 0;

    /// The language tag ("tr", "zh-hans") that picks regional glyphs and the rules of `upperCase`.
    virtual void setLanguage(std::string_view tag) = 0;
    virtual std::string upperCase(std::string_view text) = 0;

    /// The on-screen part of an object as it is drawn now, on a transparent ground.
    virtual std::shared_ptr<Bitmap> capture(const Node& node) = 0;
    /// Writes that capture as a PNG file. A failure leaves no file.
    [[nodiscard]] virtual bool savePng(const Node& node, const std::string& path) = 0;
};

}  // namespace platform
