#pragma once

// The web address of the game's community, which the footer's community button opens.

#include <string>

namespace Corvel::InterfacesAdapters::Footer {

struct CommunityLink {
    std::string url;
};

}  // namespace Corvel::InterfacesAdapters::Footer
