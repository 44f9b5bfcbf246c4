/*
 * Finishes paintings, writes them below the asset folder and keeps track of where they belong in
 * the scene. Files there go through write, which also records their size in canvas units; load and
 * compose use that record to undo the pixel density. background, patch and cutOut also add to
 * placed_, where latestBackground_ marks the start of the current scene. So a background has to
 * come before its patches, and pictures before the review that reads them back from disk.
 */
#include "paint/output.hpp"

#include <cstdio>

#include "paint/brushes.hpp"
#include "paint/compose.hpp"
#include "paint/finish.hpp"
#include "paint/image_file.hpp"
#include "paint/photo.hpp"
#include "paint/size_index.hpp"

namespace art {
namespace {

constexpr int sceneQuality = 80, pieceQuality = 86;
constexpr double thumbnailSize = 90, patchRim = 5;
constexpr Area wideScreenBand = Area::between({-10, 150}, {1034, 620});

double difference(uint32_t a, uint32_t b) {
    const Colour gap = rgb(a) - rgb(b);
    // The casts matter: subtracting the unsigned values would wrap round instead of going
    // negative.
    const double alphaGap = (int(a >> 24) - int(b >> 24)) / 255.0;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(alphaGap)});
}

// Only warns; the patch is still written. It compares the whole unfinished canvases, since the
// finished cut no longer holds what lies outside the area. Up to 60 stray pixels pass without a
// word.
void warnIfCutOff(const std::string& path, const Canvas& state, const Canvas& under, Area area) {
    constexpr double visible = 0.1;
    constexpr size_t tolerated = 60;
    Outline changed;
    size_t outside = 0;
    state.pixels().forEach([&](int x, int y) {
        if (state.raw(x, y) == under.raw(x, y) || difference(state.raw(x, y), under.raw(x, y)) < visible)
            return;
        const Point p = state.pointAt(x, y);
        changed.push_back(p);
        outside += std::abs(p.x - area.x) > area.width / 2 || std::abs(p.y - area.y) > area.height / 2;
    });
    if (outside <= tolerated) return;
    const Area reach = bounds(changed);
    std::fprintf(stderr,
                 "warning: %s spans x %.0f..%.0f, y %.0f..%.0f, but its change x %.0f..%.0f, y %.0f..%.0f\n",
                 path.c_str(), area.left(), area.right(), area.top(), area.bottom(), reach.left(),
                 reach.right(), reach.top(), reach.bottom());
}

/// 0 on the patch's edge and 1 within its rim. Edges at or beyond the painting's own need no fading.
double rimFade(Point p, Area patch, Area painting) {
    // Starting from the full rim gives 1 where no side needs fading.
    double inset = patchRim;
    if (patch.left() > painting.left()) inset = std::min(inset, p.x - patch.left());
    if (patch.right() < painting.right()) inset = std::min(inset, patch.right() - p.x);
    if (patch.top() > painting.top()) inset = std::min(inset, p.y - patch.top());
    if (patch.bottom() < painting.bottom()) inset = std::min(inset, patch.bottom() - p.y);
    return ease(0, patchRim, inset);
}

/// 1 on and around the pixels that differ, falling to 0 away from them.
Field changeBetween(const Canvas& a, const Canvas& b) {
    Field change(a.pixels());
    // 0.012 is just over 3 / 255, so a channel has to differ by at least 4 shades to count.
    a.pixels().forEach([&](int x, int y) { change(x, y) = difference(a.raw(x, y), b.raw(x, y)) > 0.012; });
    change.blur(2);
    // A blurred value of 0.2 or more becomes 1, and 0.1 becomes 0.5, so the mask spreads past the
    // changed pixels before it fades.
    a.pixels().forEach([&](int x, int y) { change(x, y) = float(saturate(change(x, y) * 5)); });
    return change;
}

void writeReview(const std::string& file, Canvas& c, const std::vector<Area>& touchAreas) {
    line(c, closed(box(wideScreenBand)), 1, white, 0.45);
    for (const Area area : touchAreas) line(c, closed(box(area)), 1.2, rgb(0x40ff60), 0.7);
    writeImage(file + ".jpg", c, pieceQuality);
}

}  // namespace

Output::Output(std::string assetFolder, std::string reviewFolder)
    : assetFolder_(std::move(assetFolder)), reviewFolder_(std::move(reviewFolder)) {}

void Output::background(const std::string& path, const Canvas& painting) {
    // Taken before writePlaced adds the entry, so this is the background's own index.
    latestBackground_ = placed_.size();
    writePlaced(path, finished(painting));
}

void Output::patch(const std::string& path, const Canvas& state, const Canvas& under, Area area) {
    warnIfCutOff(path, state, under, area);
    Canvas cut = finished(state, area);
    // Both sides get the same finish, so that they can be compared and blended like for like.
    const Canvas old = finished(under, area);
    const bool translucent = isPng(path);
    const Field change = translucent ? changeBetween(cut, old) : Field(cut.pixels(), 1);
    cut.pixels().forEach([&](int x, int y) {
        const double share = change(x, y) * rimFade(cut.pointAt(x, y), area, state.area());
        const auto [colour, alpha] = cut.pixel(x, y);
        // A PNG fades through its alpha. A JPEG has none, so it blends towards the old picture
        // instead: a share of 0.25 shows a quarter of the new colour.
        cut.setPixel(x, y,
                     translucent ? Paint{colour, alpha * share} : mix(old.pixel(x, y).colour, colour, share));
    });
    writePlaced(path, cut);
}

Canvas Output::patch(const std::string& path, const Canvas& under, Area area,
                     const std::function<void(Canvas&)>& change) {
    // Works on a copy and returns it, so that a further patch can build on the result.
    Canvas state = under;
    change(state);
    patch(path, state, under, area);
    return state;
}

void Output::cutOut(const std::string& path, const Canvas& painting, Area area, const Outline& keep) {
    Canvas cut = finished(painting, area);
    if (keep.empty()) return writePlaced(path, cut);
    Canvas trimmed = cut.layer();
    {
        // The clip lasts as long as this object, so it needs a name and must outlive the draw.
        const Scope inside = trimmed.clipped(keep);
        draw(trimmed, cut);
    }
    writePlaced(path, trimmed);
}

void Output::photo(const std::string& name, const Canvas& painting, Area framed) {
    const Canvas shot = finished(painting, framed);
    write("images/camera/viewfinder/" + name + ".jpg", throughViewfinder(shot), sceneQuality);
    write("images/camera/slideshow/" + name + ".jpg", asSlide(shot), sceneQuality);
}

void Output::picture(const std::string& path, const Canvas& canvas) {
    write(path, canvas, canvas.area().width >= wholeScene.width ? sceneQuality : pieceQuality);
}

void Output::sheet(const std::string& path, const std::vector<Canvas>& frames, int columns) {
    // at throws if there are no frames. The first frame sets the cell size and density for the
    // whole sheet.
    const Area frame = frames.at(0).area();
    // Rounds up: 7 frames in 3 columns give (7 + 2) / 3 = 3 rows.
    const int count = int(frames.size()), rows = (count + columns - 1) / columns;
    Canvas all(frame.width * columns, frame.height * rows, frames[0].density());
    for (int i = 0; i < count; ++i) {
        const Point centre{(i % columns + 0.5) * frame.width, (i / columns + 0.5) * frame.height};
        draw(all, frames[i], {centre, frame.width, frame.height});
    }
    write(path, all, pieceQuality);
}

void Output::thumbnail(const std::string& path, const Canvas& canvas) {
    write(path, resized(canvas, thumbnailSize, thumbnailSize), pieceQuality);
}

Canvas Output::load(const std::string& path) const {
    const Point size = recordedSize(sizeIndex(), path);
    const Canvas pixels = readImage(assetFolder_ + "/" + path);
    // The file knows only pixels, so the density comes from the recorded width: 2048 pixels over
    // 1024 units give 2.
    return resized(pixels, size.x, size.y, pixels.area().width / size.x);
}

Canvas Output::compose(const std::vector<Shown>& pictures, double density) const {
    Canvas c(wholeScene, density);
    gradient(c, box(wholeScene), {0, 0}, {0, 400}, {0x4c88bd, 0x80b3d0, 0xc6dad3});
    for (const Shown& shown : pictures) {
        const Point size = recordedSize(sizeIndex(), shown.path);
        // A picture without a centre goes where it was placed. Moving the origin there lets the
        // draw below use an area centred on 0, 0. Later pictures cover earlier ones.
        const Scope placed = c.at(shown.centre.value_or(centreOf(shown.path)), shown.scale, shown.turn);
        draw(c, readImage(assetFolder_ + "/" + shown.path), {0, 0, size.x, size.y});
    }
    return c;
}

void Output::review(const std::string& name, const std::vector<Area>& touchAreas,
                    const std::vector<Shown>& pictures) const {
    Canvas c = compose(pictures, 1);
    writeReview(reviewFolder_ + "/" + name, c, touchAreas);
}

void Output::review(const std::string& name, const std::vector<Area>& touchAreas) const {
    // Takes the latest background and what was placed since, in the order written, so that patches
    // lie over it.
    const std::vector<Placed> scene(placed_.begin() + long(latestBackground_), placed_.end());
    std::vector<Shown> pictures;
    for (const Placed& piece : scene) pictures.push_back({piece.path});
    Canvas c = compose(pictures, 1);
    for (const Placed& piece : scene) {
        for (const Point corner : box(piece.area)) fill(c, circle(corner, 2.5), rgb(0xff40ff));
    }
    writeReview(reviewFolder_ + "/" + name, c, touchAreas);
}

void Output::write(const std::string& path, const Canvas& canvas, int jpegQuality) const {
    // A failed write throws here, before the size is recorded or writePlaced adds the entry to
    // placed_.
    writeImage(assetFolder_ + "/" + path, canvas, jpegQuality);
    recordSize(sizeIndex(), path, {canvas.area().width, canvas.area().height});
}

void Output::writePlaced(const std::string& path, const Canvas& canvas) {
    write(path, canvas, sceneQuality);
    placed_.push_back({path, canvas.area()});
}

Point Output::centreOf(const std::string& path) const {
    // The first entry with this path counts, and a path that was never placed falls back to the
    // middle of the scene.
    const auto found = std::ranges::find(placed_, path, &Placed::path);
    return (found == placed_.end() ? wholeScene : found->area).centre();
}

}  // namespace art
