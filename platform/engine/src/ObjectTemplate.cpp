/*
 * Names a template that stands for either a shared prefab or a live object, and defines how a
 * Prefab takes over its document.
 */
#include "platform/engine/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace platform::engine {

ObjectTemplate::ObjectTemplate(GameObject& live) : _live(&live) {}
ObjectTemplate::ObjectTemplate(std::shared_ptr<const Prefab> prefab) : _prefab(std::move(prefab)) {}

std::string ObjectTemplate::Name() const {
    if (_prefab) return _prefab->Name();
    // The live object may be gone by now; the name is then empty.
    if (GameObject* go = _live.Get()) return go->Name();
    return {};
}

Prefab::Prefab(std::string name, std::string file, nlohmann::ordered_json document)
    : _name(std::move(name)),
      _file(std::move(file)),
      _document(std::make_unique<nlohmann::ordered_json>(std::move(document))) {}

Prefab::~Prefab() = default;

}  // namespace platform::engine
