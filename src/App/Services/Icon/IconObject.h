#pragma once

// One icon asset: a picture, named and sized (headless). Icon ids in use are weapon ids, reward
// ids, the daily-reward day icons, "emptySlot" and "Claimed".

#include <memory>

#include "Shared/IconImage.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Icon {

class IconObject {
public:
    static constexpr const char* MenuName = "Corvel/Icon/Icon";
    static constexpr const char* FileName = "Icon-New Icon";
    static constexpr const char* AssetTypeName = "IconObject";

    std::shared_ptr<const Shared::IconImage> Icon;
};

}  // namespace Corvel::App::Services::Icon

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Icon::IconObject>() {
    return platform::json::Record(
        "IconObject", platform::json::Field("Icon", &Corvel::App::Services::Icon::IconObject::Icon));
}
