// The how-to-play pages: small pictures of play, made from the scenes, the satchel and the screens as the
// game shows them, and the torch flame that one of them lights.
#include <optional>

#include "paint/paint.hpp"
#include "tables/map_cells.hpp"

namespace art {
namespace {

constexpr int framesInLoop = 14;

/// A torch's flame, rooted 62 units below the middle of its frame, as the game expects of a flame sheet.
Canvas torchFlame(int frame) {
    constexpr Ramp fire{0xa82c10, 0xf06a18, 0xffb438, 0xffe890, 0xffffff};
    constexpr double rootY = 62;
    Canvas c = Canvas::centred(100, 180);
    const double time = double(frame % framesInLoop) / framesInLoop;
    const auto rising = [&](Point p, double speed, double when) {
        return fbm(p.x / 13 + 7, p.y / 26 + when * speed, 3) - 0.5;
    };
    // Two passes of the same rising noise are cross-faded, which closes the loop.
    const auto flicker = [&](Point p, double speed) {
        return mix(rising(p, speed, time), rising(p, speed, time - 1), time) / std::hypot(time, 1 - time);
    };
    wash(c, oval({0, 24}, 30, 44), 26, rgb(0xff7a28), 0.35);
    for (const auto& [spread, reach, core] : {std::tuple{1.0, 112.0, false}, {0.55, 70.0, true}}) {
        paint(c, box(c.area()), [&](Point p) {
            const double up = (rootY - p.y) / reach, sway = flicker(p, 5) * (0.3 + up * 1.9);
            const double x = p.x / (30 * spread) + sway + std::sin((up + time) * 2 * pi) * up * 0.12;
            const double heat = 1 - length({x * (1 + 1.3 * saturate(up)), (up - 0.12) * (up < 0.12 ? 5 : 1.05)}) +
                                flicker(p + Point{40, 0}, 6) * up * 0.8;
            // The tips thin out well before the top of the frame.
            const double fade = ease(-88, -60, p.y);
            if (core) return Paint{fire(0.7 + heat * 0.6), ease(0.1, 0.6, heat) * fade};
            return Paint{fire(heat * 1.2), ease(0, 0.2, heat) * fade};
        });
    }
    wash(c, oval({0, rootY - 5}, 7, 4), 4, rgb(0x7090ff), 0.2);
    for (int ember = 0; ember < 9; ++ember) {
        const double age = fraction(time + hash(ember, 11));
        const Point at{(hash(ember, 12) - 0.5) * 40 + std::sin(age * 9 + ember) * 7, 10 - age * 90};
        fill(c, oval(at, 1.1, 1.6), rgb(0xffd070), (1 - age) * 0.9);
    }
    return c;
}

void paintFlames(Output& out) {
    std::vector<Canvas> frames;
    for (int frame = 0; frame <= framesInLoop; ++frame) frames.push_back(torchFlame(frame));
    out.sheet("images/animations/flames.png", frames, 5);
}

const Place flames{"how_to_play_flames", paintFlames};

// The pages.

const std::string scenes = "images/scenes/", objects = "images/objects/", hud = "images/hud/";

/// A scene brought closer, so that what the hand presses lies under its finger.
struct Framing {
    Point from;  ///< In the scene.
    Point to;    ///< On the page.
    double zoom = 1;

    Point operator()(Point p) const { return to + (p - from) * zoom; }
};

class Page {
public:
    explicit Page(Output& out) : out_(&out), c_(wholeScene, 1) { fill(c_, box(wholeScene), black); }

    Page& lay(const std::string& path, Point centre, double scale = 1, double turn = 0) {
        const Canvas picture = out_->load(path);
        const Area size = picture.area();
        const Scope placed = c_.at(centre, scale, turn);
        draw(c_, picture, {0, 0, size.width, size.height});
        return *this;
    }
    /// A scene's picture, or one of its patches where the game puts it.
    Page& scene(const std::string& path, const Framing& framing, Point centre = {512, 384}) {
        return lay(path, framing(centre), framing.zoom);
    }
    Canvas& canvas() { return c_; }
    void write(const std::string& name) const { out_->picture(pagePath(name), c_); }

    static std::string pagePath(const std::string& name) { return "images/scenes_howtoplay/" + name + ".jpg"; }

private:
    Output* out_;
    Canvas c_;
};

/// The game's words as a touch screen shows them, where they differ from a desktop's.
std::string words(const std::string& key) {
    std::string said = englishText(key);
    for (size_t open; (open = said.find('{')) != std::string::npos;) {
        const size_t bar = said.find('|', open), close = said.find('}', open);
        said.replace(open, close - open + 1, said.substr(open + 1, bar - open - 1));
    }
    return said;
}

/// Writing as seen from too far to read: each word becomes one soft stroke as tall as its small letters, in
/// its own place, size and colour. The pages are shown in every language, so they carry no words.
void distantWords(Canvas& c, const std::string& said, Point at, const Lettering& lettering,
                  const std::function<Colour(Point)>& colour, double alpha = 1) {
    const Field ink = c.coverage(textShape(said, at, lettering));
    const PixelBox& box = ink.box();
    const double perUnit = c.density() * length(c.toPixels().xAxis), em = lettering.size * perUnit;
    const auto rowInk = [&](int y, int left, int right) {
        double sum = 0;
        for (int x = left; x < right; ++x) sum += ink(x, y);
        return sum;
    };
    const auto columnInk = [&](int x, int top, int bottom) {
        double sum = 0;
        for (int y = top; y < bottom; ++y) sum += ink(x, y);
        return sum;
    };
    // Runs of inked rows (or columns) that gaps narrower than `bridged` pixels do not break.
    const auto runs = [](int from, int to, double bridged, auto&& inked) {
        std::vector<std::pair<int, int>> found;
        for (int i = from; i < to; ++i) {
            if (!inked(i)) continue;
            if (!found.empty() && i - found.back().second <= bridged)
                found.back().second = i + 1;
            else
                found.emplace_back(i, i + 1);
        }
        return found;
    };
    // Seeded by the words alone, so that a shadow cast by the same words has the same strokes.
    const int seed = int(std::hash<std::string>{}(said) % 9973);
    int stroke = 0;
    for (const auto& [top, bottom] :
         runs(box.top, box.bottom, em * 0.1, [&](int y) { return rowInk(y, box.left, box.right) > 0.5; })) {
        for (const auto& [left, right] :
             runs(box.left, box.right, em * 0.16, [&](int x) { return columnInk(x, top, bottom) > 0.3; })) {
            // The small letters fill the rows that hold the most ink.
            double most = 0;
            for (int y = top; y < bottom; ++y) most = std::max(most, rowInk(y, left, right));
            int bodyTop = bottom, bodyBottom = top;
            for (int y = top; y < bottom; ++y) {
                if (rowInk(y, left, right) < most * 0.5) continue;
                bodyTop = std::min(bodyTop, y), bodyBottom = std::max(bodyBottom, y + 1);
            }
            const Point from = c.pointAt(left, bodyTop), to = c.pointAt(right - 1, bodyBottom - 1);
            const Area body = Area::between(from, to);
            const double height =
                std::max(body.height, lettering.size * 0.3) * (0.94 + 0.1 * hash(stroke, seed));
            const double shade = 0.82 + 0.12 * hash(stroke++, seed + 1), grain = lettering.size * 0.6;
            // The brush carries a little more paint here and a little less there.
            paint(
                c, roundedBox({body.centre(), body.width, height}, height / 2),
                [&](Point p) {
                    const double load = 0.85 + 0.3 * (fbm(p.x / grain + seed % 97, p.y / grain) - 0.5);
                    return Paint{colour(p), alpha * shade * load};
                },
                lettering.size * 0.05);
        }
    }
}

void distantWords(Canvas& c, const std::string& said, Point at, const Lettering& lettering, Colour colour,
                  double alpha = 1) {
    distantWords(
        c, said, at, lettering, [colour](Point) { return colour; }, alpha);
}

/// A ramp run from top to bottom between two heights.
std::function<Colour(Point)> downwards(const Ramp& ramp, double top, double bottom) {
    return [ramp, top, bottom](Point p) { return ramp(saturate((p.y - top) / (bottom - top))); };
}

// The HUD, as it stands on a screen of 1024 by 768.

constexpr double barTop = 768 - 110, toolRise = 15;

void cornerButtons(Page& page, bool satchelOpen) {
    page.lay(hud + "hud_bg_shadow_right.png", {979, 718}).lay(hud + "hud_map.png", {979, 718});
    page.lay(hud + "hud_bg_shadow_left.png", {50, 713})
        .lay(hud + (satchelOpen ? "hud_satchel_open.png" : "hud_satchel_closed.png"), {50, 713}, 0.8);
    page.lay(hud + "hud_btn_settings.png", {40, 40}, 0.5);
}

Point slot(int number) {
    return {412.0 + 100 * (number - 1), barTop + 59};
}

/// The bar that opens from the satchel, holding these items.
void satchelBar(Page& page, const std::vector<std::string>& items, int photos) {
    page.lay(hud + "hud_items_holder.png", {512, barTop + 55});
    for (int number = 1; const std::string& item : items)
        page.lay("images/item_thumbs/" + item + ".jpg", slot(number++));
    page.lay(hud + "hud_btn_hints_transparent.png", {265, barTop + 55 - toolRise}, 0.8)
        .lay(hud + "hud_btn_hints.png", {265, barTop + 55 - toolRise}, 0.8);
    page.lay(hud + "hud_btn_postcard.png", {140, barTop + 55 - toolRise}, 0.8);
    const Point camera{205, barTop + 100 - toolRise};
    page.lay(hud + "hud_btn_camera.png", camera, 0.8).lay(hud + "hud_camera_count_bubble.png", camera + Point{-27, -18}, 0.8);
    text(page.canvas(), std::to_string(photos), camera + Point{-28, -19}, {.font = "Noto Sans Bold", .size = 14},
         white);
}

void selection(Page& page, int number, const std::string& item) {
    page.lay(hud + "hud_item_border.png", slot(number));
    fill(page.canvas(), roundedBox({512, barTop - 22, 326, 34}, 5), black, 0.7);
    distantWords(page.canvas(), words(item), {512, barTop - 23}, {.font = "Noto Serif Bold", .size = 24},
                 rgb(0xe0ca76));
}

struct Hud {
    std::vector<std::string> items = {};  ///< The satchel is open if there are any.
    int photos = 1;
    std::optional<int> selected = {};
    bool closeUp = false;
};

void withHud(Page& page, const Hud& shown) {
    if (!shown.items.empty()) {
        satchelBar(page, shown.items, shown.photos);
        if (shown.selected) selection(page, *shown.selected, shown.items.at(*shown.selected - 1));
    }
    if (shown.closeUp) page.lay(hud + "hud_btn_back.png", {60, 768 - 175}, 0.8);
    cornerButtons(page, !shown.items.empty());
}

// Dialogs over the play.

void dialogFrame(Page& page, const std::string& header) {
    Canvas& c = page.canvas();
    fill(c, box(wholeScene), black, 0.7);
    const Outline panel = roundedBox({512, 384, 800, 400}, 15);
    fill(c, panel, black, 0.5);
    line(c, closed(panel), 2, white, 0.5);
    distantWords(c, words(header), {512, 240}, {.font = "Noto Serif Bold", .size = 50, .width = 750},
                 downwards({0xffffff, 0xc8c8cc, 0x9c9ca4}, 215, 265));
    page.lay(hud + "hud_btn_close.png", {512 + 390, 384 - 190}, 0.7);
}

void goldWords(Page& page, const std::string& key, Point at, double size) {
    distantWords(page.canvas(), words(key), at, {.font = "Noto Serif", .size = size, .width = 750},
                 rgb(0xe0ca76));
}

void postcardDialog(Page& page) {
    dialogFrame(page, "postcardDialogHeader");
    goldWords(page, "postcardDialogText", {512, 320}, 28);
    page.lay(hud + "hud_btn_postcard_large.png", {392, 440}, 0.7);
    page.lay("images/buttons/btn_add.png", {432, 470}, 0.5);
    for (const double turn : {30, 15, 0}) page.lay(hud + "hud_btn_postcard_large.png", {632, 440}, 0.7, degrees(turn));
    fill(page.canvas(), circle({662, 405}, 19), rgb(0x317cbf));
    text(page.canvas(), "2", {661, 404}, {.font = "Noto Sans", .size = 18}, white);
    for (const auto& [key, x] :
         {std::pair{"postcardButtonCreatePostcard", 392}, {"postcardButtonMyPostcards", 632}})
        distantWords(page.canvas(), words(key), {double(x), 520},
                     {.font = "Noto Sans", .size = 14, .width = 200}, white);
}

void hintDialog(Page& page) {
    dialogFrame(page, "titleHint");
    goldWords(page, "liftPortcullis", {512, 340}, 28);
    distantWords(page.canvas(), words("hintsNeedMoreHelp"), {512, 430},
                 {.font = "Noto Serif Bold", .size = 26}, rgb(0xd8d8dc));
    const Outline button = roundedBox({512, 490, 450, 45}, 3);
    fill(page.canvas(), button, rgb(0x489be0), 0.5);
    line(page.canvas(), closed(button), 2, white, 0.6);
    distantWords(page.canvas(), words("hintsWatchVideoForHint"), {512, 490},
                 {.font = "Noto Sans", .size = 16}, white);
}

/// The view made into a postcard: the picture shrunk onto a card, with a greeting.
void postcard(Page& page, const Canvas& view) {
    Canvas& c = page.canvas();
    fill(c, box(wholeScene), black, 0.8);
    constexpr Area card{512, 384, 760, 570};
    drawShadow(c, view, {card.x + 6, card.y + 8, card.width, card.height}, 10, 0.7);
    draw(c, view, card);
    const Lettering greeting{.font = "Noto Serif Bold", .size = 47};
    distantWords(c, words("postcardGreeting1"), {514, card.top() + 52}, greeting, black);
    distantWords(c, words("postcardGreeting1"), {512, card.top() + 50}, greeting,
                 downwards({0xfff8e0, 0xf0d890, 0xc89a48}, card.top() + 25, card.top() + 75));
    page.lay("images/objects/obj_main_menu_title.png", {512, card.bottom() - 75}, 0.3);
    page.lay("images/objects_core/launch_logo.png", {512 - 340, card.bottom() - 40}, 0.2);
    distantWords(c, words("postcardTapToChangeGreeting"), {512, card.top() - 30},
                 {.font = "Noto Serif Bold", .size = 16, .width = 710}, white);
    distantWords(c, words("postcardShareWithFriends"), {952, 224},
                 {.font = "Noto Serif Bold", .size = 16, .width = 100}, white);
    page.lay("images/buttons/btn_share.png", {952, 304}, 0.5);
    page.lay(hud + "hud_btn_back.png", {70, 70}, 0.7);
}

/// The owner's name on the camera's brass plate, polished away with the brass beside it, and then written
/// again as from afar.
void unnamedCamera(Canvas& c) {
    constexpr Area name{520, 118, 150, 46};
    const Canvas brass = c.cropped({355, name.y, name.width + 12, name.height + 12});
    {
        const Scope within = c.clipped(box(name), 5);
        draw(c, brass, {name.centre(), brass.area().width, brass.area().height});
    }
    distantWords(c, "Ottilie", {520, 118}, {.font = "Noto Serif Italic", .size = 44}, rgb(0x40280c), 0.8);
}

// The map, dragged so that the windmill lies under the finger.

constexpr double mapScale = 0.6;

void mapScreen(Page& page, Point windmillOnPage, const std::vector<dv::MapKey>& visited) {
    using namespace dv;
    const auto centreOf = [](int cell) {
        const MapPoint p = mapCellCenter(cell);
        return Point{double(p.x), double(p.y)};
    };
    const int windmillCell = mapPlaceOf(MapKey::windmillOutside).cell;
    const Point corner = windmillOnPage - centreOf(windmillCell) * mapScale;
    const auto onPage = [&](Point onMap) { return corner + onMap * mapScale; };
    for (const auto& [quarter, centre] : {std::pair{"map_1", Point{864, 952}}, {"map_2", {2448, 952}},
                                          {"map_3", {864, 2856}}, {"map_4", {2448, 2856}}}) {
        page.lay("images/map/" + std::string(quarter) + ".jpg", onPage(centre), mapScale);
    }
    // The fog lies as the game lays it: unvisited places masked, and what is neither place nor way shaded.
    enum class Cover { shade, mask, none };
    std::vector<Cover> covers(mapCellCount + 1, Cover::shade);
    for (const MapPlace& place : mapPlaces) {
        const bool seen = std::ranges::find(visited, place.key) != visited.end();
        covers.at(place.cell) = seen ? Cover::none : Cover::mask;
        if (seen) for (const int cell : place.pathCells) covers.at(cell) = Cover::none;
    }
    for (int cell = 1; cell <= mapCellCount; ++cell) {
        const Point centre = onPage(centreOf(cell));
        const Area area{centre, mapCellWidth * mapScale, mapCellHeight * mapScale};
        if (area.right() < 0 || area.left() > 1024 || area.bottom() < 0 || area.top() > 768) continue;
        if (covers.at(cell) == Cover::mask) page.lay("images/map/mask.png", centre, mapScale);
        if (covers.at(cell) == Cover::shade) fill(page.canvas(), box(area), black, 0.6);
    }
    const Point here = onPage(centreOf(mapPlaceOf(MapKey::vavideOutside).cell));
    page.lay("images/map/glow.png", here, mapScale).lay("images/map/glow2.png", here, mapScale * 1.2);
    page.lay(hud + "hud_bg_shadow_right.png", {979, 718}).lay(hud + "hud_map.png", {979, 718});
    page.lay("images/map/btn_zoom_in.png", {55, 713}, 0.6).lay("images/map/btn_zoom_out.png", {130, 713}, 0.6);
}

void paintPages(Output& out) {
    const auto page = [&out] { return Page(out); };

    // A door opens at a touch.
    const Framing church{{629, 452}, {768, 420}, 1.25};
    for (const bool open : {false, true}) {
        Page p = page();
        p.scene(scenes + "scene_church_outside.jpg", church);
        if (open) p.scene(objects + "obj_church_outside_door_open.jpg", church, {629, 452});
        withHud(p, {});
        p.write(open ? "scene_1_door_open" : "scene_1");
    }

    // A target in the courtyard slides aside from a hiding place.
    const Framing courtyard{{810, 424}, {742, 406}, 1.35};
    for (const bool open : {false, true}) {
        Page p = page();
        p.scene(scenes + "scene_vavide_courtyard_1.jpg", courtyard);
        if (open) p.scene(objects + "obj_vavide_courtyard_1_target_open.jpg", courtyard, {810, 424});
        withHud(p, {});
        p.write(open ? "scene_2_box_open" : "scene_2");
    }

    // A key to pick up, in the cottage's flowerpot.
    const Framing pot{{504, 510}, {540, 404}, 1.35};
    for (const bool taken : {false, true}) {
        Page p = page();
        p.scene(scenes + "scene_cottage_garden_pot.jpg", pot);
        if (!taken) p.scene("images/items/item_brass_key.jpg", pot, {504, 510});
        withHud(p, {.closeUp = true});
        if (taken) p.lay(hud + "hud_item_added_flash.png", {50, 713}, 0.9, degrees(20));
        p.write(taken ? "scene_3_item_taken" : "scene_3");
    }

    // Back the way one came: from the dock trail to the bridge.
    {
        Page p = page();
        // Brought up a little, so that the finger lands on the path out at the left.
        p.scene(scenes + "scene_dock_trail.jpg", {{0, 585}, {0, 530}, 1.3});
        withHud(p, {});
        p.write("scene_4");
        Page back = page();
        back.lay("images/objects_core/obj_clouds_blue_bg.jpg", {512, 175})
            .lay("images/objects_core/obj_clouds_blue.jpg", {0, 175})
            .lay(scenes + "scene_bridge_trail.png", {512, 384});
        withHud(back, {});
        back.write("scene_4_after_back");
    }

    // The satchel, and the flint for the torch at the mine.
    const Framing mine{{486, 327}, {560, 412}, 1.6};
    const std::vector<std::string> carried{"flint", "brass_key", "herbs", "trowel"};
    for (const auto& [name, shown] : {std::pair{"scene_5", Hud{}}, {"scene_5_open_inventory", Hud{.items = carried}},
                                      {"scene_6_item_selected", Hud{.items = carried, .selected = 1}}}) {
        Page p = page();
        p.scene(scenes + "scene_mine_outside.jpg", mine);
        p.scene(objects + "obj_mine_outside_unlit_torch.jpg", mine, {476, 368});
        withHud(p, shown);
        p.write(name);
    }

    // A clue, and the camera that keeps it.
    const Framing garden{{277, 330}, {192, 256}, 1.2};
    {
        Page p = page();
        p.scene(scenes + "scene_vavide_garden.jpg", garden);
        withHud(p, {});
        p.write("scene_7");
        Page photo = page();
        photo.lay("images/camera/viewfinder/vavide_garden.jpg", {512, 384});
        photo.write("scene_7_clue");
        Page camera = page();
        camera.lay(scenes + "scene_camera_slideshow.jpg", {512, 384})
            .lay("images/camera/slideshow/vavide_garden.jpg", {359, 416});
        text(camera.canvas(), "1 / 1", {90, 605}, {.font = "Noto Sans Bold", .size = 20, .align = Lettering::left},
             white);
        camera.lay(hud + "hud_btn_close.png", {1024 - 70, 70}, 0.8);
        unnamedCamera(camera.canvas());
        camera.write("scene_8_camera");
    }

    // Before the castle: postcards, hints and the map.
    const std::vector<std::string> atCastle{"crank", "gear", "pewter_key", "magnet"};
    const auto castle = [&](Page& p) {
        p.scene(scenes + "scene_vavide_outside.jpg", {});
        withHud(p, {.items = atCastle, .photos = 3});
    };
    {
        Page p = page();
        castle(p);
        p.write("scene_9");
        Page dialog = page();
        castle(dialog);
        postcardDialog(dialog);
        dialog.write("scene_9_postcard_1");
        Page card = page();
        card.scene(scenes + "scene_vavide_outside.jpg", {});
        Page view = page();
        view.scene(scenes + "scene_vavide_outside.jpg", {});
        postcard(card, view.canvas());
        card.write("scene_9_postcard_2");
        Page hint = page();
        castle(hint);
        hintDialog(hint);
        hint.write("scene_10_hint");
    }
    {
        using dv::MapKey;
        Page p = page();
        mapScreen(p, {548, 334},
                  {MapKey::cottageOutside, MapKey::cottageGarden, MapKey::trail1, MapKey::churchOutside,
                   MapKey::churchInside, MapKey::cemetery, MapKey::trail2, MapKey::cliffTop, MapKey::vavideOutside,
                   MapKey::windmillOutside, MapKey::windmillFloor1, MapKey::forest1, MapKey::bridgeTrail,
                   MapKey::dock, MapKey::dockTrail});
        p.write("scene_10_map");
        Page there = page();
        there.scene(scenes + "scene_windmill_outside.jpg", {});
        withHud(there, {.items = {}, .photos = 3});
        there.write("scene_12_fast_travel");
    }
}

const Place pages{"how_to_play", paintPages, Place::derived};

}  // namespace
}  // namespace art
