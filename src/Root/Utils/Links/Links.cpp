/*
 * Runs the action behind a tapped link. LinkProcessor::Process looks the id up in a static map,
 * building the map on first use, and calls Execute on the action it finds. The three web actions
 * share WebLink::Execute and differ in their id and in the address UrlOf picks from the
 * configuration asset; SweepLink writes a log line instead.
 */
#include <memory>
#include <vector>

#include "App/Services/Links/LinkAddresses.h"
#include "App/SystemUtilities/DataAsset.h"
#include "Root/Utils/Links/LinkProcessor.h"
#include "Root/Utils/Links/WebLinks.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/World.h"

namespace Brellin::Links {

void WebLink::Execute(platform::engine::World& world) {
    auto asset = world.Assets().LoadAssetNow<Corvel::SystemUtilities::DataAsset<LinkAddresses>>(
        LinkAddresses::Address);
    if (!asset)
        throw std::runtime_error(std::string("the link addresses '") + LinkAddresses::Address +
                                 "' are not a link configuration");
    // UrlOf returns a reference into the asset's data, so the address is handed over before the
    // asset is released.
    world.App().OpenURL(UrlOf(asset->Data()));
    world.Assets().Release(LinkAddresses::Address);
}

const std::string& GoogleLink::processName() const {
    static const std::string name = "Google";
    return name;
}
const std::string& GoogleLink::UrlOf(const LinkAddresses& a) const {
    return a.googleUrl;
}
const std::string& PrivacyLink::processName() const {
    static const std::string name = "Privacy";
    return name;
}
const std::string& PrivacyLink::UrlOf(const LinkAddresses& a) const {
    return a.privacyUrl;
}
const std::string& TOSLink::processName() const {
    static const std::string name = "ToS";
    return name;
}
const std::string& TOSLink::UrlOf(const LinkAddresses& a) const {
    return a.termsUrl;
}
const std::string& SweepLink::processName() const {
    static const std::string name = "Sweep";
    return name;
}
void SweepLink::Execute(platform::engine::World& world) {
    world.Log().Log("CALLLED SWEEEP");
}

// Clears the map and the flag first, so a duplicate id leaves an empty registry marked unbuilt and
// the next Process builds it again.
void LinkProcessor::Initialize() {
    m_links.clear();
    m_initialized = false;
    std::vector<std::unique_ptr<LinkProcess>> actions;
    actions.push_back(std::make_unique<GoogleLink>());
    actions.push_back(std::make_unique<PrivacyLink>());
    actions.push_back(std::make_unique<TOSLink>());
    actions.push_back(std::make_unique<SweepLink>());
    for (auto& action : actions) {
        // The id is copied before the move, since emplace may consume the action even when the key
        // is taken, and the error text still needs the name.
        const std::string name = action->processName();
        if (!m_links.emplace(name, std::move(action)).second) {
            m_links.clear();
            throw std::logic_error("two link actions answer the link '" + name + "'");
        }
    }
    m_initialized = true;
}

// Ids match exactly, case included: "ToS" finds its action, "tos" throws.
void LinkProcessor::Process(const std::string& id, platform::engine::World& world) {
    if (!m_initialized) Initialize();
    auto it = m_links.find(id);
    if (it == m_links.end()) throw UnknownLinkError(id);
    it->second->Execute(world);
}

void LinkProcessor::Reset() {
    m_links.clear();
    m_initialized = false;
}

}  // namespace Brellin::Links
