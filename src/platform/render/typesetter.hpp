#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/style.hpp"

namespace platform::render {

class Pen;

/// Shaped and broken into lines, in canvas units from its top left corner; the same at any density.
class TextBlock {
public:
    virtual ~TextBlock() = default;
    virtual Size size() const = 0;
    /// Around all that the glyphs cover, which may reach beyond the size.
    virtual Area ink() const = 0;
    /// Whether a font was found for every character.
    virtual bool hasAllGlyphs() const = 0;
    /// Adds the glyphs' outlines to the pen's path.
    virtual void trace(const Pen& pen, Point topLeft) const = 0;
};

/// Sets text in the open fonts that stand for the names which the game asks for. Needs no window.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    void setLanguage(std::string_view tag);
    const std::string& language() const { return language_; }
    std::unique_ptr<TextBlock> set(std::string_view text, const TextStyle& style) const;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
    std::string language_;
};

}  // namespace platform::render
