/*
 * Decodes picture files at the coarsest size that still serves the width asked for, and keeps the
 * result until a finer one is needed. Decoding touches no object, so several files can be decoded
 * in parallel; handing the results over changes the picture and is a separate step. A failed
 * decode is replaced by a marked square.
 */
#include "platform/render/picture.hpp"

#include <utility>

#include "platform/files.hpp"
#include "platform/picture_index.hpp"
#include "platform/render/codecs.hpp"
#include "platform/render/pen.hpp"

namespace platform::render {
namespace {

constexpr int mostReduction = 8;

Picture::Decoded whole(Pixels pixels) {
    const Size span{pixels.width(), pixels.height()};
    return {std::make_shared<Pixels>(std::move(pixels)), span};
}

Pixels markedSquare() {
    constexpr int side = 100;
    Pixels pixels(side, side);
    const Pen pen(pixels);
    pen.use(Color{0.35, 0.05, 0.35});
    cairo_paint(pen);
    pen.use(Color{1, 0.3, 1});
    cairo_rectangle(pen, 0, 0, side, side);
    // Closing the rectangle left the current point at its first corner, so this line is a
    // diagonal.
    cairo_line_to(pen, side, side);
    cairo_move_to(pen, side, 0);
    cairo_line_to(pen, 0, side);
    cairo_set_line_width(pen, 4);
    cairo_stroke(pen);
    return pixels;
}

int reductionFor(const PictureHeader& header, double width) {
    if (header.format != PictureFormat::jpeg) return 1;
    // Halves for as long as the result still spans the width: 4000 pixels wanted at 900 give 2000,
    // then 1000, and stop at a reduction of 4, since 500 would be too few.
    int reduction = 1;
    while (reduction < mostReduction && header.width / (2.0 * reduction) >= width - 0.01) reduction *= 2;
    return reduction;
}

}  // namespace

Picture::Picture(Size size, std::string file, Action onBroken)
    : Bitmap(size), file_(std::move(file)), onBroken_(std::move(onBroken)) {}

Picture::Picture(Size size, Pixels pixels) : Bitmap(size), decoded_(whole(std::move(pixels))) {}

const Picture::Decoded& Picture::decoded(double width) {
    if (wants(width)) take(decode(file_, width));
    return *decoded_;
}

bool Picture::wants(double width) const {
    // Pixels at their finest are never decoded again, however wide the request.
    return !decoded_ || (!decoded_->finest && decoded_->span.width < width - 0.01);
}

bool Picture::coarserThan(double width) const {
    return decoded_ && decoded_->finest && decoded_->span.width < width - 0.01;
}

void Picture::take(std::optional<Decoded> decoded) {
    decoded_ = std::move(decoded);
    if (!decoded_) {
        onBroken_();
        // Counts as finest, so a broken file is not tried again at each drawing.
        decoded_ = whole(markedSquare());
    }
}

std::optional<Picture::Decoded> Picture::decode(const std::string& file, double width) {
    const std::string bytes = readFile(file).value_or("");
    const auto header = readPictureHeader(bytes);
    if (!header) return std::nullopt;

    const int reduction = reductionFor(*header, width);
    auto pixels = header->format == PictureFormat::jpeg ? decodeJpeg(bytes, reduction) : decodePng(bytes);
    if (!pixels) return std::nullopt;
    // The span may be fractional: 1001 pixels halved span 500.5, though the buffer holds whole
    // pixels.
    const double share = 1.0 / reduction;
    return Decoded{std::make_shared<Pixels>(std::move(*pixels)),
                   {header->width * share, header->height * share},
                   reduction == 1};
}

}  // namespace platform::render
