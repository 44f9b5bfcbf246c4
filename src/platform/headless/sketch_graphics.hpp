#pragma once

#include <set>

#include "platform/graphics.hpp"
#include "platform/picture_index.hpp"

namespace platform {

/// Knows how large things are and draws none of them: no picture is decoded, no font is opened.
class SketchGraphics : public Graphics {
public:
    explicit SketchGraphics(std::shared_ptr<const PictureIndex> pictures) : pictures_(std::move(pictures)) {}

    std::shared_ptr<Bitmap> load(std::string_view path) override;
    bool canLoad(std::string_view path) override { return pictures_->sizeOf(path).has_value(); }
    /// An estimate: every character is half an em wide.
    Size measure(std::string_view text, const TextStyle& style) override;
    void setLanguage(std::string_view tag) override { language = tag; }
    std::string upperCase(std::string_view text) override;
    std::shared_ptr<Bitmap> capture(const Node& node) override;
    /// Writes an empty picture of the right size.
    bool savePng(const Node& node, const std::string& path) override;

    std::set<std::string> missingPictures;
    std::string language;

private:
    std::shared_ptr<const PictureIndex> pictures_;
};

}  // namespace platform
