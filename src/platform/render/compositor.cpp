#include "platform/render/compositor.hpp"

#include <pixman.h>

#include <algorithm>

#include "platform/owned.hpp"
#include "platform/render/turn.hpp"

namespace platform::render {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

/// Cheap, and not to be shared between threads, so it is made for each use.
Image imageOver(const Pixels& pixels) {
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels.width(), pixels.height(),
                                          const_cast<std::uint32_t*>(pixels.row(0)), pixels.stride()));
}

Image plain(std::uint32_t pixel) {
    const auto channel = [&](unsigned shift) {
        return static_cast<std::uint16_t>((pixel >> shift & 0xFFU) * 257);
    };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return Image(pixman_image_create_solid_fill(&color));
}

bool isSolid(std::uint32_t pixel) {
    return pixel >> 24U == 0xFFU;
}

bool hidesItsRect(const Draw& draw) {
    return isSolid(draw.color) && (!draw.pixels || (draw.pixels->opaque && draw.toPixels.isUpright()));
}

void stretch(pixman_image_t* source, const Transform& toSource) {
    const pixman_f_transform exact{
        {{toSource.a, toSource.c, toSource.tx}, {toSource.b, toSource.d, toSource.ty}, {0, 0, 1}}};
    pixman_transform fixed{};
    if (pixman_transform_from_pixman_f_transform(&fixed, &exact)) pixman_image_set_transform(source, &fixed);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
}

void lay(const Draw& draw, pixman_op_t operation, pixman_image_t* frame, const Rect& rect) {
    const Image source = draw.pixels ? imageOver(*draw.pixels) : plain(draw.color);
    const Image fade = draw.pixels && !isSolid(draw.color) ? plain(draw.color) : nullptr;
    const Transform toSource = draw.toPixels * Transform::shift({rect.left, rect.top});
    Rect from;
    if (toSource.isWholeShift())
        from = Rect::nearest(toSource.around({}));
    else
        stretch(source.get(), toSource);
    pixman_image_composite32(operation, source.get(), fade.get(), frame, from.left, from.top, 0, 0, rect.left,
                             rect.top, rect.width(), rect.height());
}

/// Goes by strips, which stay in the processor's cache between being turned and being laid.
void layTurned(const Draw& draw, pixman_image_t* frame, const Rect& rect) {
    constexpr int stripHeight = 16;
    const auto strip = std::make_shared<Pixels>(rect.width(), stripHeight);
    for (int top = rect.top; top < rect.bottom; top += stripHeight) {
        const Rect part = rect & Rect{rect.left, top, rect.right, top + stripHeight};
        const Transform toFrame = Transform::shift({rect.left, top});
        sampleTurned(*draw.pixels, draw.toPixels * toFrame, *strip);
        lay({part, strip, toFrame.inverse(), draw.color}, PIXMAN_OP_OVER, frame, part);
    }
}

void addMerging(std::vector<Rect>& rects, Rect added) {
    const auto overlaps = [&](const Rect& rect) { return !(rect & added).empty(); };
    for (auto other = std::ranges::find_if(rects, overlaps); other != rects.end();
         other = std::ranges::find_if(rects, overlaps)) {
        added = added | *other;
        rects.erase(other);
    }
    rects.push_back(added);
}

}  // namespace

std::vector<Rect> differences(const DrawList& before, const DrawList& after) {
    // Draws that both lists have, in the same order, change nothing by themselves.
    std::vector<Rect> rects;
    auto unmatched = before.begin();
    for (const Draw& draw : after) {
        const auto match = std::find(unmatched, before.end(), draw);
        if (match == before.end()) {
            addMerging(rects, draw.rect);
            continue;
        }
        for (; unmatched != match; ++unmatched) addMerging(rects, unmatched->rect);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) addMerging(rects, unmatched->rect);
    return rects;
}

void composite(const DrawList& draws, std::uint32_t ground, Pixels& frame, const Rect& rect) {
    inBands(rect, [&](const Rect& band) {
        const Image target = imageOver(frame);
        const auto cover = std::find_if(draws.rbegin(), draws.rend(), [&](const Draw& draw) {
            return hidesItsRect(draw) && (draw.rect & band) == band;
        });
        if (cover == draws.rend()) lay({.color = ground}, PIXMAN_OP_SRC, target.get(), band);

        for (auto draw = cover == draws.rend() ? draws.begin() : cover.base() - 1; draw != draws.end();
             ++draw) {
            const Rect part = draw->rect & band;
            if (part.empty()) continue;
            if (draw->toPixels.isUpright())
                lay(*draw, hidesItsRect(*draw) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target.get(), part);
            else
                layTurned(*draw, target.get(), part);
        }
    });
}

}  // namespace platform::render
