#pragma once

// The web addresses the text links open (a configuration asset, "Config/Links").

#include <string>

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Links {

struct LinkAddresses {
    static constexpr const char* Address = "Config/Links";

    std::string googleUrl;
    std::string privacyUrl;    // its path is "/privacy-policy/"
    std::string termsUrl;      // its path is "/terms-conditions/"
    std::string communityUrl;  // the game's community, opened from the menu's footer
};

}  // namespace Corvel::App::Services::Links

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Links::LinkAddresses>() {
    using L = Corvel::App::Services::Links::LinkAddresses;
    return platform::json::Record("LinkAddresses", platform::json::Field("googleUrl", &L::googleUrl),
                                  platform::json::Field("privacyUrl", &L::privacyUrl),
                                  platform::json::Field("termsUrl", &L::termsUrl),
                                  platform::json::Field("communityUrl", &L::communityUrl));
}
