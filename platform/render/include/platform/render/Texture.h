#pragma once

// Texture: a named image held as data, for the code that reads a texture's size or its pixels
// (colour sampling, the minimap's floor maps). Nothing is drawn from it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace platform::render {

// Pixel coordinates run x from the left, y from the bottom, both from 0. A texture made without pixel
// data answers white for every pixel. Sizes are in pixels and never negative.
class Texture {
public:
    Texture() = default;
    // Throws std::invalid_argument for a negative size, or for pixel data whose length is not
    // width x height (pixels may be empty: a texture without data).
    Texture(std::string name, int width, int height, std::vector<Color> pixels = {});

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasPixels() const { return !_pixels.empty(); }
    const std::vector<Color>& Pixels() const { return _pixels; }

    // Throws std::out_of_range outside 0..width-1 / 0..height-1.
    Color GetPixel(int x, int y) const;

    // Held by a RenderLibrary under its name (the flag travels with copies).
    bool IsLibraryTexture() const { return _inLibrary; }

private:
    friend class RenderLibrary;
    bool _inLibrary = false;
    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;  // row by row from the bottom row
};

// Sprite: an image to show in the UI or on the minimap, known by its name (nothing is drawn).
struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
};

}  // namespace platform::render
