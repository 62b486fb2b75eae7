/*
 * Gives components their memory and lets them reach their object, scene, world and log directly.
 * Allocation goes to the shared ComponentPool or, for over-aligned classes, to the global heap.
 * The accessors forward to the game object, so they work only once the component is attached.
 */
#include "platform/engine/Component.h"

#include "ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform::engine {

Component::Component() = default;
Component::~Component() = default;

void* Component::operator new(std::size_t size) {
    return detail::ComponentPool::Instance().Allocate(size);
}
// The compiler picks this overload for classes aligned more strictly than plain new guarantees.
// The aligned delete below is its counterpart, so such memory never enters the pool.
void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}
void Component::operator delete(void* p, std::size_t size) noexcept {
    detail::ComponentPool::Instance().Release(p, size);
}
void Component::operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept {
    (void)size;
    ::operator delete(p, alignment);
}

// Here and in the forwarding methods below _gameObject is used unchecked; it is still null in a
// component's constructor.
Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
Scene& Component::GetScene() const {
    return _gameObject->GetScene();
}
World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}
const std::string& Component::Tag() const {
    return _gameObject->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

void Component::SendMessage(std::string_view name, const std::any& argument,
                            SendMessageOptions options) const {
    _gameObject->SendMessage(name, argument, options);
}

void Component::Destroy(Object& object) const {
    GetWorld().Destroy(object);
}

EngineLog& Component::Log() const {
    return GetWorld().Log();
}

// By default a component declares no messages.
void Component::DeclareMessages(MessageBinder&) {}

std::string MessageArgumentMismatch(std::string_view name, const std::type_info& expected,
                                    const std::any& given) {
    std::string text = "Failed to call function ";
    text += name;
    text += ": it takes ";
    text += DemangledTypeName(expected.name());
    text += " but was sent ";
    // An empty any is reported as "no argument", as in "Failed to call function Hit: it takes int
    // but was sent no argument".
    text += given.has_value() ? DemangledTypeName(given.type().name()) : std::string("no argument");
    return text;
}

}  // namespace platform::engine
