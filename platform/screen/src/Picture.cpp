/*
 * Reads and writes 8-bit RGBA pictures as PNG through libpng, and looks up single pixels. The rows
 * in `rgba` run from the top down, as in the PNG itself, while At counts y from the bottom.
 * Failures are thrown as runtime_error carrying the file's name; libpng's own errors first arrive
 * by longjmp at the setjmp blocks, which free its structs before throwing.
 */
#include "platform/screen/Picture.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace platform::screen {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// Outside the picture all four components are -1, which no stored byte can be. Inside, y is
// flipped to a stored row: with width 5 and height 4, At(2, 0) takes row 3 and starts at byte (3 *
// 5 + 2) * 4 = 68.
glm::ivec4 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::ivec4(-1);
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t i = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    // Checked before fopen, because "wb" empties a file that already exists.
    if (picture.Empty() ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
        throw std::runtime_error("no picture to write to " + file.string());
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write the picture " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Reached when either struct could not be made; the destroy call accepts a null png.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot write the picture " + file.string());
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write the picture " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

Picture ReadPng(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) throw std::runtime_error("cannot read the picture " + file.string());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::runtime_error("cannot read the picture " + file.string());
    }
    Picture picture;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("not a picture the game reads: " + file.string());
    }
    png_init_io(png, in.get());
    png_read_info(png, info);
    // The transforms from here on bring each colour type to 8-bit RGBA, the layout the row buffers
    // are sized for.
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    const int type = png_get_color_type(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Types without an alpha channel get an opaque one after the blue byte.
    if ((type & PNG_COLOR_MASK_ALPHA) == 0) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the transforms and precede the row reads, so that libpng applies them.
    png_read_update_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (int y = 0; y < picture.height; ++y)
        png_read_row(png, picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

}  // namespace platform::screen
