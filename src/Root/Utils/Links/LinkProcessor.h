#pragma once

// The process-wide registry of link actions: built at the first tap of any link, one action per
// link id, kept until the program ends. Loop thread only.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "Root/Utils/Links/LinkProcess.h"

namespace Brellin::Links {

// A tapped link whose id no action answers to.
class UnknownLinkError : public std::runtime_error {
public:
    explicit UnknownLinkError(const std::string& id)
        : std::runtime_error("no action answers the link '" + id + "'") {}
};

class LinkProcessor {
public:
    // Runs the action registered under `id`; builds the registry first if it is not built yet.
    // Throws UnknownLinkError when no action has that id.
    static void Process(const std::string& id, platform::engine::World& world);
    // Builds the registry again from every action; throws std::logic_error if two share an id.
    static void Initialize();

    static bool Initialized() { return m_initialized; }
    // Forgets the registry (tests).
    static void Reset();

private:
    static inline std::map<std::string, std::unique_ptr<LinkProcess>> m_links;
    static inline bool m_initialized = false;
};

}  // namespace Brellin::Links
