/*
 * Turns 32-bit ARGB pixels into a PNG through libpng's row interface, and reads one back through
 * its simplified png_image interface. Writing opens the file, sets up libpng, then converts and
 * writes one row after another; an error inside libpng jumps back to a single cleanup branch.
 * Reading lets libpng convert to the same pixel layout and sets the width and height only on
 * success.
 */
#include "engine/render/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool writePng(const std::string& path, int width, int height, const uint32_t* pixels, int pitch) {
    if (width <= 0 || height <= 0 || !pixels) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        log::error("could not open " + path + " for writing");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Reached too when png itself is null, which this call accepts.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Rows in RGBA byte order, converted one at a time.
    std::vector<png_byte> row(static_cast<size_t>(width) * 4);
    // libpng reports errors by a longjmp to here, so the row buffer is built above this line: a
    // jump must not skip its destructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        log::error("could not write " + path);
        return false;
    }
    png_init_io(png, file.get());
    // Fast deflate and one simple filter: several times quicker than the defaults, a larger file.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, not pixels, so rows may end in padding.
        const auto* src = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * static_cast<size_t>(pitch));
        for (int x = 0; x < width; ++x) {
            uint32_t p = src[x];
            png_byte* out = &row[static_cast<size_t>(x) * 4];
            // 0x80FF2010 becomes the bytes FF 20 10 80: alpha moves from the top of the word to
            // the end.
            out[0] = static_cast<png_byte>(p >> 16);
            out[1] = static_cast<png_byte>(p >> 8);
            out[2] = static_cast<png_byte>(p);
            out[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The last bytes may still sit in the stdio buffer; flushing reports a failure that FileCloser
    // would drop, as it ignores what fclose returns.
    if (std::fflush(file.get()) != 0) {
        log::error("could not write " + path);
        return false;
    }
    return true;
}

bool readPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& argb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_BGRA;  // little-endian bytes of ARGB8888
    // Resized before decoding, so a failed read can still leave this vector changed.
    argb.assign(static_cast<size_t>(image.width) * image.height, 0);
    if (!png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace eng
