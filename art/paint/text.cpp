/*
 * Turns words into a single outline that can be filled like any other shape. Pango lays them out
 * at one large size, Cairo supplies the flattened contours, and `textShape` joins, shrinks and
 * anchors them. `englishText` separately looks up the words for a key in the game's language file.
 */
#include "paint/text.hpp"

#include <pango/pangocairo.h>

#include <fstream>
#include <stdexcept>

#include "paint/brushes.hpp"

namespace art {
namespace {

// Text is always set at this size and then scaled, so that small letters keep their true shapes.
constexpr double settingSize = 200;

template <class T>
auto owned(T* object, auto release) {
    return std::unique_ptr<T, decltype(release)>(object, release);
}

void setText(PangoLayout* layout, const std::string& words, const Lettering& lettering) {
    // Converts canvas units to Pango units at the setting size: for lettering of size 20, a
    // spacing of 1 becomes 10 * 1024 = 10240.
    const double toPango = settingSize / lettering.size * PANGO_SCALE;
    const auto font =
        owned(pango_font_description_from_string(lettering.font.c_str()), pango_font_description_free);
    pango_font_description_set_absolute_size(font.get(), settingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    // The list takes ownership of the attribute, so it must not be wrapped in `owned` as well.
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(int(lettering.letterSpacing * toPango)));
    pango_layout_set_attributes(layout, attributes.get());

    // Indexed by `lettering.align`, so the order must match that enum; `textShape` also relies on
    // 0, 1 and 2 meaning left, centre and right.
    constexpr PangoAlignment alignments[]{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, alignments[lettering.align]);
    pango_layout_set_line_spacing(layout, float(lettering.lineSpacing));
    if (lettering.width > 0) pango_layout_set_width(layout, int(lettering.width * toPango));
    pango_layout_set_text(layout, words.c_str(), -1);
}

// Returning to the very first point after each contour joins them all by cuts that have no area.
Outline joinContours(const cairo_path_t& path) {
    // Contours A B C and D E F become A B C A A D E F D A, where the cut from A to D is walked
    // once each way and cancels out.
    Outline shape;
    Point contourStart;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_type_t type = path.data[i].header.type;
        if (type == CAIRO_PATH_CLOSE_PATH) {
            shape.push_back(contourStart);
            shape.push_back(shape.front());
            continue;
        }
        const Point point{path.data[i + 1].point.x, path.data[i + 1].point.y};
        if (type == CAIRO_PATH_MOVE_TO) {
            contourStart = point;
            continue;
        }
        // A start is added only when a line leaves it, so the bare move that Cairo puts after a
        // closed contour adds nothing. A move takes two entries, which puts its header at `i - 2`.
        if (path.data[i - 2].header.type == CAIRO_PATH_MOVE_TO) shape.push_back(contourStart);
        shape.push_back(point);
    }
    return shape;
}

}  // namespace

Outline textShape(const std::string& words, Point at, const Lettering& lettering) {
    // The surface is boundless because Cairo drops letters that lie far outside one.
    const auto surface =
        owned(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const auto scratch = owned(cairo_create(surface.get()), cairo_destroy);
    cairo_t* context = scratch.get();
    const auto layout = owned(pango_cairo_create_layout(context), g_object_unref);
    setText(layout.get(), words, lettering);
    pango_cairo_layout_path(context, layout.get());
    const auto path = owned(cairo_copy_path_flat(context), cairo_path_destroy);

    PangoRectangle extent;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);
    // `at` marks the left end, middle or right end of the text, at half its height. Centred text
    // 600 wide at the setting size starts 30 units left of `at` when its size is 20.
    const Point anchor{extent.x + extent.width * 0.5 * int(lettering.align), extent.y + extent.height * 0.5};
    const double scale = lettering.size / settingSize;
    return transformed(joinContours(*path), {at - anchor * scale, {scale, 0}, {0, scale}});
}

void text(Canvas& c, const std::string& words, Point at, const Lettering& lettering, Colour colour,
          double alpha) {
    fill(c, textShape(words, at, lettering), colour, alpha);
}

// Reads just enough JSON: a string with escaped quotes and line breaks.
std::string englishText(const std::string& key) {
    // The path is relative, so the program must run from the folder that holds `assets`. A file
    // that cannot be read ends in the same error as an unknown key.
    std::ifstream file("assets/languages/english.json");
    const std::string all(std::istreambuf_iterator<char>(file), {});
    const size_t entry = all.find('"' + key + '"');
    if (entry == std::string::npos) throw std::runtime_error("no English text for " + key);
    // Skips the key and its two quotes, then finds the quote that opens the value.
    const size_t start = all.find('"', entry + key.size() + 2) + 1;
    std::string words;
    for (size_t at = start; all.at(at) != '"'; ++at) {
        // After a backslash, `n` gives a line break and any other character stands for itself.
        // `at` throws if the string never closes.
        words += all[at] != '\\' ? all[at] : all.at(++at) == 'n' ? '\n' : all[at];
    }
    return words;
}

}  // namespace art
