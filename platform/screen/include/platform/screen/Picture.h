#pragma once

// Picture: RGBA pixels, row 0 at the top, and their PNG files (written and read with libpng).

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace platform::screen {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first

    // The pixel at (x, y) with y counted from the bottom, as screen points are; 0..255 per channel.
    glm::ivec4 At(int x, int y) const;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Writes the picture as an 8-bit RGBA PNG; throws std::runtime_error (naming the file) when it
// cannot.
void WritePng(const Picture& picture, const std::filesystem::path& file);
// Reads an 8-bit PNG (RGB or RGBA); throws std::runtime_error when it cannot.
Picture ReadPng(const std::filesystem::path& file);

}  // namespace platform::screen
