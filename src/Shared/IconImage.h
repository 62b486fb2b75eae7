#pragma once

// An icon picture: a named image of a given size (headless, the picture is its name and size).
// Records hold icons as std::shared_ptr<const IconImage>: an absent icon is null, and records
// compare icons by identity (the same loaded picture), never by content. Icons are made by the
// icon library's assets and shared by everything that shows them.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Shared {

class IconImage {
public:
    std::string Name;
    int Width = 0;   // pixels; 0 when unknown
    int Height = 0;  // pixels; 0 when unknown

    IconImage() = default;
    IconImage(std::string name, int width, int height)
        : Name(std::move(name)), Width(width), Height(height) {}
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::IconImage>() {
    return platform::json::Record("IconImage",
                                  platform::json::Field("Name", &Corvel::Shared::IconImage::Name),
                                  platform::json::Field("Width", &Corvel::Shared::IconImage::Width),
                                  platform::json::Field("Height", &Corvel::Shared::IconImage::Height));
}
