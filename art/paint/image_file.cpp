/*
 * Carries canvases to and from disk, choosing libjpeg or libpng by the path's ending alone.
 * writeImage and readImage own the open file for the whole call and lend its bare pointer to a
 * helper for the format. Canvas pixels are 32-bit words whose bytes run blue, green, red, alpha,
 * so JPEG rows and PNG reads use that memory directly. PNG pixels also pass through pixel and
 * setPixel, which convert between the file's straight alpha and the canvas's own form.
 */
#include "paint/image_file.hpp"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace art {
namespace {

// unique_ptr skips its deleter when the pointer is null, so fclose never gets a null file, even if
// fopen fails.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    if (!file) throw std::runtime_error("cannot open " + path);
    return file;
}

void writeJpeg(std::FILE* file, const Canvas& picture, int quality) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = picture.pixels().width();
    jpeg.image_height = picture.pixels().height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on in_color_space, so that is set first, and they would overwrite a
    // quality or optimize_coding set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < picture.pixels().height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(&picture.raw(0, y)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

Canvas readJpeg(std::FILE* file) {
    jpeg_decompress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    // Reading the header picks a default colour space, so this override must follow it, and come
    // before the start, which fixes the output format. The alpha bytes come out as 255.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    Canvas picture(jpeg.output_width, jpeg.output_height, 1);
    for (int y = 0; y < picture.pixels().height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&picture.raw(0, y));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return picture;
}

void check(bool succeeded, const png_image& png) {
    if (!succeeded) throw std::runtime_error(png.message);
}

void writePng(std::FILE* file, const Canvas& picture) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(picture.pixels().width()),
                  .height = png_uint_32(picture.pixels().height()),
                  .format = PNG_FORMAT_RGBA};
    // Large pictures give up shades that their texture hides anyway, which halves the file.
    const int step = png.width * png.height > 400'000 ? 5 : 1;
    std::vector<uint8_t> bytes;
    picture.pixels().forEach([&](int x, int y) {
        const auto [colour, alpha] = picture.pixel(x, y);
        for (const double level : {colour.r, colour.g, colour.b}) {
            // With a step of 5, level 0.5 gives 127.5 / 5 + 0.5 = 26, stored as 130. Full level
            // gives 51 * 5 = 255, so rounding can't overflow the byte.
            bytes.push_back(uint8_t(int(saturate(level) * 255 / step + 0.5) * step));
        }
        bytes.push_back(uint8_t(alpha * 255 + 0.5));
    });
    // The zero stride means tightly packed rows, so forEach must visit the pixels along each row,
    // from the top down.
    check(png_image_write_to_stdio(&png, file, 0, bytes.data(), 0, nullptr), png);
}

Canvas readPng(std::FILE* file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    check(png_image_begin_read_from_stdio(&png, file), png);
    png.format = PNG_FORMAT_BGRA;
    Canvas picture(png.width, png.height, 1);
    check(png_image_finish_read(&png, nullptr, &picture.raw(0, 0), 0, nullptr), png);
    picture.pixels().forEach([&](int x, int y) {
        const uint32_t straight = picture.raw(x, y);
        picture.setPixel(x, y, {rgb(straight), (straight >> 24) / 255.0});
    });
    return picture;
}

}  // namespace

bool isPng(const std::string& path) {
    return path.ends_with(".png");
}

void writeImage(const std::string& path, const Canvas& picture, int jpegQuality) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const File file = openFile(path, "wb");
    if (isPng(path)) {
        writePng(file.get(), picture);
    } else {
        writeJpeg(file.get(), picture, jpegQuality);
    }
    // FileCloser drops fclose's result, so a full disk has to be noticed here, while an exception
    // can still be thrown.
    if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

Canvas readImage(const std::string& path) {
    const File file = openFile(path, "rb");
    return isPng(path) ? readPng(file.get()) : readJpeg(file.get());
}

}  // namespace art
