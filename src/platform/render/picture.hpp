#pragma once

#include <optional>
#include <string>

#include "platform/graphics.hpp"
#include "platform/render/pixels.hpp"
#include "platform/task.hpp"

namespace platform::render {

/// A bitmap with pixels. A file is decoded when it is first drawn, and no finer than it is drawn.
class Picture : public Bitmap {
public:
    struct Decoded {
        SharedPixels pixels;
        /// How many pixels the whole picture spans; the last of a reduced one may be a part only.
        Size span;
        bool finest = true;
    };

    /// If the file does not decode, `onBroken` is called and a marked square is drawn in its place.
    Picture(Size size, std::string file, Action onBroken);
    Picture(Size size, Pixels pixels);

    /// With at least `width` pixels across, if the file has that many.
    const Decoded& decoded(double width);
    /// Whether `decoded(width)` would decode the file.
    bool wants(double width) const;
    /// Decoded whole already, and still fewer than `width` pixels across.
    bool coarserThan(double width) const;
    const std::string& file() const { return file_; }
    /// What `decode` made of the file, decoded in advance.
    void take(std::optional<Decoded> decoded);

    /// Nothing for a file that is missing, broken or of an insane size.
    static std::optional<Decoded> decode(const std::string& file, double width);

private:
    std::string file_;
    Action onBroken_;
    std::optional<Decoded> decoded_;
};

}  // namespace platform::render
