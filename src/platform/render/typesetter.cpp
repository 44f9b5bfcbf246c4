#include "platform/render/typesetter.hpp"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/pen.hpp"

namespace platform::render {
namespace {

struct Face {
    std::string_view name;
    std::string_view family;
    std::string_view cjkFamily;
    PangoWeight weight;
    /// Brings the stand-in to the width that layouts allow for the font of that name.
    double scale;
};

constexpr std::array faces{
    Face{systemFont, "Noto Sans", "Noto Sans CJK", PANGO_WEIGHT_NORMAL, 0.96},
    Face{systemFontBold, "Noto Sans", "Noto Sans CJK", PANGO_WEIGHT_BOLD, 0.96},
    Face{"Georgia", "Noto Serif", "Noto Serif CJK", PANGO_WEIGHT_NORMAL, 0.92},
    Face{"GeorgiaBold.ttf", "Noto Serif", "Noto Serif CJK", PANGO_WEIGHT_BOLD, 0.96},
    Face{"Phosphate.ttc", "League Spartan,Noto Sans", "Noto Sans CJK", PANGO_WEIGHT_BOLD, 0.96},
};

/// What a language asks of the fonts.
struct Writing {
    std::string_view language;
    const char* pangoLanguage;
    std::string_view cjkRegion;
    /// In ems, between lines, for scripts that fill more of a line's height than Latin does.
    double leading;
};

constexpr std::array writings{
    Writing{"", "en", "SC", 0},
    Writing{"ar", "ar", "SC", 0.14},
    Writing{"ja", "ja", "JP", 0.08},
    Writing{"ko", "ko", "KR", 0.08},
    Writing{"zh-hans", "zh-cn", "SC", 0.08},
    Writing{"zh-hant", "zh-tw", "TC", 0.08},
};

/// From a line's top, in ems.
constexpr double baselineDepth = 0.91;

/// The first entry stands for all that the table lacks.
template <class Table, class Name>
const auto& lookUp(const Table& table, Name name, std::string_view wanted) {
    const auto found = std::ranges::find(table, wanted, name);
    return found != table.end() ? *found : table.front();
}

double alignmentShare(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

Area areaOf(const PangoRectangle& rect, Point origin) {
    const Point topLeft = origin + Point{rect.x, rect.y} * (1.0 / PANGO_SCALE);
    return Area::between(topLeft, topLeft + Point{rect.width, rect.height} * (1.0 / PANGO_SCALE));
}

using Layout = Owned<PangoLayout, g_object_unref>;

/// Places the lines itself: Pango would space them by their tallest font, and mirror the alignment of
/// those that run from right to left.
class PangoBlock : public TextBlock {
public:
    PangoBlock(Layout layout, const TextStyle& style, double leading) : layout_(std::move(layout)) {
        for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
            Line& line = lines_.emplace_back(Line{static_cast<PangoLayoutLine*>(item->data)});
            pango_layout_line_get_extents(line.glyphs, &line.ink, &line.room);
            size_.width = std::max(size_.width, pango_units_to_double(line.room.width));
        }
        if (style.width > 0) size_.width = style.width;

        double top = 0;
        for (Line& line : lines_) {
            const double spare = size_.width - pango_units_to_double(line.room.width);
            line.origin = {spare * alignmentShare(style.align), top + baselineDepth * style.size};
            size_.height = top + lineHeight * style.size;
            top = size_.height + leading * style.size;
        }
    }

    Size size() const override { return size_; }

    Area ink() const override {
        Area all = areaOf(lines_.front().ink, lines_.front().origin);
        for (const Line& line : lines_) all = unite(all, areaOf(line.ink, line.origin));
        return all;
    }

    bool hasAllGlyphs() const override { return pango_layout_get_unknown_glyphs_count(layout_.get()) == 0; }

    void trace(const Pen& pen, Point topLeft) const override {
        for (const Line& line : lines_) {
            // A baseline on a pixel boundary keeps small text crisp.
            auto [x, y] = topLeft + line.origin;
            cairo_user_to_device(pen, &x, &y);
            y = std::round(y);
            cairo_device_to_user(pen, &x, &y);
            cairo_move_to(pen, x, y);
            pango_cairo_layout_line_path(pen, line.glyphs);
        }
    }

private:
    struct Line {
        PangoLayoutLine* glyphs;
        PangoRectangle ink = {};
        PangoRectangle room = {};
        Point origin = {};
    };

    Layout layout_;
    std::vector<Line> lines_;
    Size size_;
};

}  // namespace

struct Typesetter::Fonts {
    Owned<PangoContext, g_object_unref> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

Typesetter::Typesetter() : fonts_(std::make_unique<Fonts>()) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> unhinted(cairo_font_options_create());
    cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(fonts_->context.get(), unhinted.get());
    pango_context_set_round_glyph_positions(fonts_->context.get(), FALSE);
    setLanguage("en");
}

Typesetter::~Typesetter() = default;

void Typesetter::setLanguage(std::string_view tag) {
    language_ = tag;
    const Writing& writing = lookUp(writings, &Writing::language, tag);
    pango_context_set_language(fonts_->context.get(), pango_language_from_string(writing.pangoLanguage));
}

std::unique_ptr<TextBlock> Typesetter::set(std::string_view text, const TextStyle& style) const {
    const Face& face = lookUp(faces, &Face::name, style.font);
    const Writing& writing = lookUp(writings, &Writing::language, language_);
    const auto families =
        fmt::format("{},Noto Naskh Arabic,{} {}", face.family, face.cjkFamily, writing.cjkRegion);

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), face.weight);
    pango_font_description_set_absolute_size(font.get(), style.size * face.scale * PANGO_SCALE);

    Layout layout(pango_layout_new(fonts_->context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (style.width > 0) pango_layout_set_width(layout.get(), pango_units_from_double(style.width));
    const Owned<char, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    return std::make_unique<PangoBlock>(std::move(layout), style, writing.leading);
}

}  // namespace platform::render

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links its caches by offsets, which the leak checker takes for lost memory, and D-Bus,
/// which the window system's library opens, keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

/// Those are expected, so a clean exit stays silent.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
