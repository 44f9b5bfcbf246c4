#include "platform/headless/sketch_graphics.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/display.hpp"
#include "platform/locale.hpp"
#include "platform/node.hpp"
#include "platform/render/codecs.hpp"

namespace platform {

std::shared_ptr<Bitmap> SketchGraphics::load(std::string_view path) {
    const auto size = pictures_->sizeOf(path);
    if (!size) missingPictures.emplace(path);
    return std::make_shared<Bitmap>(size.value_or(missingPictureSize));
}

Size SketchGraphics::measure(std::string_view text, const TextStyle& style) {
    // Skips UTF-8 continuation bytes, so "é", two bytes long, counts once.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
    double widest = 0;
    double lines = 0;
    for (const auto paragraph : std::views::split(text, '\n')) {
        const double width =
            static_cast<double>(std::ranges::count_if(paragraph, startsCharacter)) * style.size / 2;
        widest = std::max(widest, width);
        // Thirty characters at size 20 are 300 wide; in a width of 200 they take 2 lines. An empty
        // paragraph still takes one.
        lines += style.width > 0 ? std::max(1.0, std::ceil(width / style.width)) : 1;
    }
    // Splitting an empty text gives no paragraphs, hence the minimum of one line here.
    return {style.width > 0 ? style.width : widest, std::max(lines, 1.0) * style.size * lineHeight};
}

std::string SketchGraphics::upperCase(std::string_view text) {
    return toUpperCase(text, language);
}

std::shared_ptr<Bitmap> SketchGraphics::capture(const Node& node) {
    return std::make_shared<Bitmap>(node.display->onScreenPart(node).size);
}

bool SketchGraphics::savePng(const Node& node, const std::string& path) {
    const auto rect = render::Rect::nearest(node.display->onScreenPart(node));
    return render::writePng({rect.width(), rect.height()}, path);
}

}  // namespace platform
