#pragma once

// The four link actions: three open a configured web page in the device's browser, one only logs.

#include <string>

#include "App/Services/Links/LinkAddresses.h"
#include "Root/Utils/Links/LinkProcess.h"

namespace Brellin::Links {

using Corvel::App::Services::Links::LinkAddresses;

// Opens one of the configured addresses.
class WebLink : public LinkProcess {
public:
    void Execute(platform::engine::World& world) final;

protected:
    virtual const std::string& UrlOf(const LinkAddresses& addresses) const = 0;
};

class GoogleLink final : public WebLink {
public:
    const std::string& processName() const override;

protected:
    const std::string& UrlOf(const LinkAddresses& addresses) const override;
};

class PrivacyLink final : public WebLink {
public:
    const std::string& processName() const override;

protected:
    const std::string& UrlOf(const LinkAddresses& addresses) const override;
};

class TOSLink final : public WebLink {
public:
    const std::string& processName() const override;

protected:
    const std::string& UrlOf(const LinkAddresses& addresses) const override;
};

class SweepLink final : public LinkProcess {
public:
    const std::string& processName() const override;
    void Execute(platform::engine::World& world) override;
};

}  // namespace Brellin::Links
