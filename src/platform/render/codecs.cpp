/*
 * Turns JPEG and PNG bytes into `Pixels`, and `Pixels` into a PNG file. JPEG goes through
 * `JpegReader`, which turns the library's fatal errors into a plain false. PNG goes through cairo,
 * which pulls its input from `takeBytes` and pushes its output to `appendBytes`, so both work in
 * memory. Decoders return nothing on failure.
 */
#include "platform/render/codecs.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "platform/files.hpp"
#include "platform/render/pen.hpp"

namespace platform::render {
namespace {

class JpegReader {
public:
    JpegReader() {
        info_.err = jpeg_std_error(&errors_);
        // Lets the error handler, which is given only the library's struct, find its way back to
        // `escape_`. Creating the decompressor keeps this field and `err`.
        info_.client_data = this;
        errors_.output_message = [](j_common_ptr) {};
        // The library requires that this handler not return, hence the jump.
        errors_.error_exit = [](j_common_ptr info) {
            std::longjmp(static_cast<JpegReader*>(info->client_data)->escape_, 1);
        };
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    /// The library reports errors by jumping back here, so nothing in this function has a destructor.
    bool read(std::string_view bytes, int reduction, std::optional<Pixels>& pixels) {
        // Must come before the first library call, because an error in any of them jumps to
        // `escape_`.
        if (setjmp(escape_) != 0) return false;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info_, TRUE);
        // Output settings belong between reading the header, which resets them to defaults, and
        // starting to decompress, which fixes the output size. A width of 1001 at a reduction of 2
        // comes out as 501.
        info_.out_color_space = JCS_EXT_BGRA;
        info_.scale_denom = reduction;
        jpeg_start_decompress(&info_);
        pixels.emplace(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height)).opaque =
            true;
        // `jpeg_read_scanlines` advances `output_scanline` itself, which moves the loop on.
        while (info_.output_scanline < info_.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(pixels->row(static_cast<int>(info_.output_scanline)));
            jpeg_read_scanlines(&info_, &row, 1);
        }
        return errors_.num_warnings == 0;  // a file cut short is only a warning
    }

private:
    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf escape_{};
};

cairo_status_t takeBytes(void* remaining, unsigned char* into, unsigned count) {
    auto& bytes = *static_cast<std::string_view*>(remaining);
    if (count > bytes.size()) return CAIRO_STATUS_READ_ERROR;
    // Shortens the view by what was copied, so the next call goes on from there.
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(into), count));
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* file, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<Pixels> decodeJpeg(std::string_view bytes, int reduction) {
    std::optional<Pixels> pixels;
    // The pixels are owned here, outside the function that is jumped back into, so a half-filled
    // picture is released normally after an error.
    if (!JpegReader().read(bytes, reduction, pixels)) pixels.reset();
    return pixels;
}

std::optional<Pixels> decodePng(std::string_view bytes) {
    // The reader consumes this function's own copy of the view; the caller's stays as it was.
    const Surface decoded(cairo_image_surface_create_from_png_stream(takeBytes, &bytes));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;

    Pixels pixels(cairo_image_surface_get_width(decoded.get()),
                  cairo_image_surface_get_height(decoded.get()));
    // cairo gives a PNG without transparency a surface with colour content only.
    pixels.opaque = cairo_surface_get_content(decoded.get()) == CAIRO_CONTENT_COLOR;
    const Pen pen(pixels);
    cairo_set_source_surface(pen, decoded.get(), 0, 0);
    cairo_paint(pen);
    return pixels;
}

bool writePng(const Pixels& pixels, const std::string& path) {
    std::string file;
    // The file is written only once the whole picture has been encoded, so an encoding error never
    // touches `path`.
    return cairo_surface_write_to_png_stream(surfaceOver(pixels).get(), appendBytes, &file) ==
               CAIRO_STATUS_SUCCESS &&
           !writeFileAtomically(path, file);
}

}  // namespace platform::render
