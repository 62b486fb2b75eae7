/*
 * Passes activation, attaching and messages on to the World, and itself handles only the layer and
 * the teardown of its components.
 */
#include "platform/engine/GameObject.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace platform::engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : _world(&world), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition, the Transform last.
    while (!_components.empty())
        _components.pop_back();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerTable::Count)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
    _layer = layer;
    // Counts accepted calls, even one that sets the same layer again; a refused layer throws
    // before either the layer or the counter changes.
    ++_world->_layerChanges;
}

void GameObject::SetActive(bool active) {
    _world->SetActive(*this, active);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases) {
    return _world->AttachComponent(*this, std::move(component), phases);
}

void GameObject::SendMessage(std::string_view name, const std::any& argument, SendMessageOptions options) {
    _world->SendMessageTo(*this, name, argument, options);
}

}  // namespace platform::engine
