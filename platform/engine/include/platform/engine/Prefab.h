#pragma once

// Prefab: a parsed prefab document (one root object with its components and children), read once
// from content/ and shared by every template that names it. Immutable after loading.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform::engine {

class Prefab {
public:
    Prefab(std::string name, std::string file, nlohmann::ordered_json document);
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& Name() const { return _name; }
    // The file under the content folder it came from ("" when made in code).
    const std::string& File() const { return _file; }
    const nlohmann::ordered_json& Document() const { return *_document; }

private:
    std::string _name;
    std::string _file;
    std::unique_ptr<nlohmann::ordered_json> _document;
};

}  // namespace platform::engine
